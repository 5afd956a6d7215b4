#pragma once
// The level map's view: the ground, the winding road with a stop per level
// (named "Level_<n>"), their stars and item markers, the truck and the glow,
// the heading with the challenge's ribbon and timer, the row of buttons and
// the challenge's reward popup.

#include "platform/scene.h"

namespace kalvette {

class LevelSelection;

void BuildLevelMapInto(platform::Scene& scene, LevelSelection& levelMap);

}  // namespace kalvette
