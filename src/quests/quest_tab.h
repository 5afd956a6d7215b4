#pragma once
// The quests tab of the goals screen: the timed quests' rows, their claim
// buttons, the gift box and the countdown to the end of the period. The goals
// screen gives the tab its page and asks it how many rows can be claimed.

#include "platform/node.h"

namespace kalvette {

class QuestTab {
 public:
  // Builds the tab's rows under the page; the page stays empty while no timed
  // quest is active for the player.
  static void Build(platform::Node& page);
  // Called while the tab is shown, once a frame: the quest clock and the countdown.
  static void Refresh();
  // Rows whose claim button shows (the tab's "!" badge).
  static int Claimable();
  // The gift-box help popup.
  static bool HelpShown();
  static void OpenGiftboxHelpPopup();
  static void CloseGiftboxHelpPopup();
};

}  // namespace kalvette
