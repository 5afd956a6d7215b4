#pragma once
// What a street scene needs to play a level, besides the shell: the street's
// backdrop, the level loop and the customers (off until the level starts),
// the HUD, the goal panel, the time booster's popup and the dessert stand's
// refill button. The scene list calls BuildLevelInto once, after the shell.

#include <glm/glm.hpp>

#include "platform/scene.h"

namespace kalvette {

class InGameState;
class GameManager;
class BoostUIHandler;

void BuildLevelInto(platform::Scene& scene);

// A kitchen whose own opaque picture hides the street's backdrop inside a
// world rectangle (min x, min y, max x, max y) has the backdrop drawn only
// around it: under a software rasteriser a full-screen layer nobody sees is
// most of a frame's cost. Call it after BuildLevelInto.
void CoverBackdrop(platform::Scene& scene, const glm::vec4& covered);
// The same for the street's pieces in front of its houses (the kitchen top,
// the counter, the awning), under a kitchen picture that hides them.
void CoverStreetFront(platform::Scene& scene, const glm::vec4& covered);

// The parts, each on a canvas of its own.
void BuildLevelHud(platform::Scene& scene, InGameState& screen, GameManager& level);
void BuildGoalPanel(platform::Scene& scene, InGameState& screen);
// The goal panel shows its first `rows` star rows (one to three), centred in their place.
void ShowGoalRows(InGameState& screen, int rows);
void BuildTimeBooster(platform::Scene& scene, BoostUIHandler& booster);
void BuildDessertRefill(platform::Scene& scene, InGameState& screen);

}  // namespace kalvette
