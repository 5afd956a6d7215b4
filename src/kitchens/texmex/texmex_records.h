#pragma once
// What the Tex-Mex street keeps of its own play: every dish ever made here,
// and their number. The number is the street's own, so that the dishes of
// another street never count for this one.

#include "state/stored.h"

namespace kalvette::Global {

inline constexpr Stored<Text> itemIDTexMex{"itemIDTexMex", ""};
inline constexpr Stored<ScrambledA> MakeEverySingleDishTexMex{"MakeEverySingleDishTexMex", 0};

}  // namespace kalvette::Global
