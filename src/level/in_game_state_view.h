#pragma once

#include <string_view>
// What a street scene needs to play a level, besides the shell: the street's
// backdrop, the level loop and the customers (off until the level starts),
// the HUD, the goal panel, the time booster's popup and the dessert stand's
// refill button. The scene list calls BuildLevelInto once, after the shell.

#include "platform/scene.h"

namespace kalvette {

class InGameState;
class GameManager;
class BoostUIHandler;

// The backdrop comes from the street's art bundle.
void BuildLevelInto(platform::Scene& scene, std::string_view streetArt = "bundles/pasta.kvb");

// The parts, each on a canvas of its own.
void BuildLevelHud(platform::Scene& scene, InGameState& screen, GameManager& level);
void BuildGoalPanel(platform::Scene& scene, InGameState& screen);
void BuildTimeBooster(platform::Scene& scene, BoostUIHandler& booster);
void BuildDessertRefill(platform::Scene& scene, InGameState& screen);

}  // namespace kalvette
