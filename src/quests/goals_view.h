#pragma once
// The goals screen's picture: a framed window with the three tabs, a list per
// tab, the close button, and the cover the menu scene lays over the missions.

#include "platform/scene.h"

namespace kalvette {

class AchievementsState;
class MenuSystem;

void BuildGoalsView(platform::Scene& scene, AchievementsState& screen, MenuSystem& menu);

}  // namespace kalvette
