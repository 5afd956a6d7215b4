#pragma once
// The test panels of the channel build on a scene: a small "DEV" button in
// the top corner opens one page with the probes' buttons, the mode labels and
// the picture probe's image. A scene gets them only where
// DeveloperPanels::Allowed() says so: never in a player's game.

#include "platform/scene.h"

namespace kalvette {

class AcceptTest;
class UpDataTest;
class GameTestJio;

struct DeveloperPanelsView {
  AcceptTest* serverProbe = nullptr;
  UpDataTest* saveProbe = nullptr;
  GameTestJio* experience = nullptr;
};

// Builds the panels when they are allowed; otherwise builds nothing.
DeveloperPanelsView BuildDeveloperPanels(platform::Scene& scene);

}  // namespace kalvette
