// The dessert refill button in the kitchen: a tap or a drag that begins and
// ends on it opens the level's refill offer and hides the button meanwhile.

#include "appliances/dessert_stand.h"
#include "kitchen/kitchen.h"
#include "level/dessert_refill.h"
#include "level/in_game_state.h"
#include "state/run_context.h"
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

// Not while the offer is open over the stand: closing it brings the plus back.
void Kitchen::OfferEmptyStandsRefill() {
  InGameState* level = InGameState::instance();
  if (!level || !ShowsDessertRefill(Global::cityID)) return;
  platform::Node* plus = level->refillSpecialItem2.Get();
  if (!plus || plus->ActiveSelf()) return;
  if (platform::Node* popup = level->refillPopup.Get(); popup && popup->ActiveSelf()) return;
  level->EnableRefillPlusButton();
}

void Kitchen::StandPieceReturned(platform::Node& source) {
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->PieceBack(source);
}

}  // namespace kalvette
