#pragma once
// Builds the daily-quest panel into a scene: its own canvas with the sliding
// panel, the quest rows, the grand-reward bar and popups, the banner shown
// in play when a quest is done, and the button that opens the panel, placed
// under `buttonParent` so that it shows and hides with that screen.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class DailyQuestUIHandler;

// A street's scene has a toast of its own already (withToast false).
// TODO(quests): the panel's button on the pause screen, and its achievements and missions pages.
DailyQuestUIHandler& BuildDailyQuestPanel(platform::Scene& scene, platform::Node& buttonParent, bool withToast = true);

}  // namespace kalvette
