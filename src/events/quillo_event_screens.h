#pragma once
// Builds the celebrity-chef event's screens into a scene: on the city map its
// launcher (on the map's screen) and popups with the recipe book; in a street
// scene also the event level's HUD, its own result and the pause popups.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class QuilloEventMaster;

void BuildCelebrityChefScreens(platform::Scene& scene, QuilloEventMaster& master, platform::Node* cityMapScreen);

}  // namespace kalvette
