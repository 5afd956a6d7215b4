#pragma once
// The result screen's nodes: a dimmed holder with the result panel (the
// headline, three star slots with the won stars over them, the earnings rows)
// and the row of exits under it.
//
// Button nodes: "Result_Retry", "Result_Home" and "Result_Next".

#include "platform/scene.h"

namespace kalvette {

class LevelResultState;

inline constexpr int kLevelResultSortOrder = 58;

void BuildLevelResultView(platform::Scene& scene, LevelResultState& result);

}  // namespace kalvette
