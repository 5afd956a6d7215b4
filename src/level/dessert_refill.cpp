// The dessert stand's refill button and the refill offer's dismissal.

#include "level/dessert_refill.h"

#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/in_game_state.h"
#include "shell/menu_system_nodes.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

// The first entry of the city that has a stock wins; null means the street has no stocked dessert.
const Global::Dessert* StockedDessertOf(int city) {
  for (const Global::Dessert& d : Global::kDesserts) {
    if (d.city == city && d.stock) return &d;
  }
  return nullptr;
}

}  // namespace

bool ShowsDessertRefill(int city) {
  const DessertRefillGate gate = Street::At(city).Levels().dessertRefill;
  const Global::Dessert* dessert = StockedDessertOf(city);
  if (gate == DessertRefillGate::kNever || !dessert) return false;
  // The two gates differ for values other than 0 and 1: an unlocked value of 2 passes
  // kUnlockedNotZero but not kUnlockedIsOne.
  const int unlocked = dessert->unlocked.Get();
  if (gate == DessertRefillGate::kUnlockedIsOne && unlocked != 1) return false;
  if (gate == DessertRefillGate::kUnlockedNotZero && unlocked == 0) return false;
  return dessert->stock->Get() < 1;
}

// Only ever switches the plus on; hiding it is left to others.
void InGameState::EnableRefillPlusButton() {
  if (ShowsDessertRefill(Global::cityID) && refillSpecialItem2 && !refillSpecialItem2->ActiveSelf()) {
    refillSpecialItem2->SetActive(true);
  }
  // The first street's lesson hands sit by the stand, so they are placed again.
  if (Street::Here().FirstRoad()) ComputeSize();
}

void InGameState::DisableRefillPopupNotPurchased() {
  SetShown(refillPopup, false);
  // The plus comes back only if the stock is still below 1.
  EnableRefillPlusButton();
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

void InGameState::OpenRefillOffer() {
  UpgradeMenuState* upgrades = UpgradeMenuState::instance();
  if (!upgrades) return;
  upgrades->EnableRefillPopupForSpecialItem2();
  // Whether an offer opened is read from the popup itself. Returning here leaves the plus visible
  // and the dustbin's collider on, since no popup would be there to close and restore them through
  // DisableRefillPopupNotPurchased.
  if (!refillPopup || !refillPopup->ActiveSelf()) return;  // the street sells no refill
  SetShown(refillButton, true);
  SetShown(refillSpecialItem2, false);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
}

}  // namespace kalvette
