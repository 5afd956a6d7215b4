#pragma once
// Every scene with street art carries the bundle controller, wired to the
// title's update overlay and to the city map's download popup.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class Game;
class MainMenuState;
class CitySelectionState;

// `map` may be null (a scene without the city map).
Game& AddStreetArt(platform::Scene& scene, platform::Node& owner, MainMenuState& title, CitySelectionState* map);

}  // namespace kalvette
