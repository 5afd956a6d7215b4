#pragma once
// Builds the chef challenge's screens into a scene: on the city map its
// launcher (on the map's screen) and popups; in a street scene also the
// event level's HUD and its own result.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class SuperChefMaster;

void BuildChefChallengeScreens(platform::Scene& scene, SuperChefMaster& master, platform::Node* cityMapScreen);

}  // namespace kalvette
