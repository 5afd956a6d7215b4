#pragma once
// Builds the daily-quest panel into a scene: its own canvas with the sliding
// panel, the quest rows, the grand-reward bar and popups, the banner shown
// in play when a quest is done, and the button that opens the panel, placed
// under `buttonParent` so that it shows and hides with that screen.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class DailyQuestUIHandler;
class LevelSelection;

// The city map's panel: its missions page only says that missions live in the streets.
DailyQuestUIHandler& BuildDailyQuestPanel(platform::Scene& scene, platform::Node& buttonParent);

// A street's panel: it shows with the level map and, over the pause screen,
// during play; its open button sits on its own screen.
DailyQuestUIHandler& BuildStreetDailyQuestPanel(platform::Scene& scene, LevelSelection& levelMap);

}  // namespace kalvette
