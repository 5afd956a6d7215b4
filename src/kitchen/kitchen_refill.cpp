// The dessert refill button in the kitchen: a tap or a drag that begins and
// ends on it opens the level's refill offer and hides the button meanwhile.

#include "kitchen/kitchen.h"
#include "level/in_game_state.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

void Kitchen::OnRefillHit(platform::Node& hit) {
  InGameState* level = InGameState::instance();
  if (!level) return;
  platform::Node* popup = level->refillPopup.Get();
  if (hit.name != "Refill_Popup" && popup && popup->ActiveSelf()) level->DisableRefillPopupNotPurchased();
  if (!isRefillButtonPressed || hit.name != look.refillButtonName) return;
  UpgradeMenuState* offer = UpgradeMenuState::instance();
  if (!offer) return;
  offer->EnableRefillPopupForSpecialItem2();
  if (popup && popup->ActiveSelf()) {
    if (platform::Node* buy = level->refillButton.Get()) buy->SetActive(true);
    if (platform::Node* plus = level->refillSpecialItem2.Get()) plus->SetActive(false);
  }
}

}  // namespace kalvette
