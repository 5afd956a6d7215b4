// The dessert stand's refill button and the refill offer's dismissal.

#include "level/dessert_refill.h"

#include "kitchen/kitchen.h"
#include "level/in_game_state.h"
#include "shell/menu_system_nodes.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette {

namespace {

enum class Gate { kNone, kUnlockedIsOne, kUnlockedNotZero, kNever };

Gate GateOf(int city) {
  if (city == 8) return Gate::kNever;
  if (city == 7) return Gate::kUnlockedIsOne;
  if (city >= 9 && city <= 15) return Gate::kUnlockedNotZero;
  return Gate::kNone;
}

const Global::Dessert* StockedDessertOf(int city) {
  for (const Global::Dessert& d : Global::kDesserts) {
    if (d.city == city && d.stock) return &d;
  }
  return nullptr;
}

}  // namespace

bool ShowsDessertRefill(int city) {
  const Gate gate = GateOf(city);
  const Global::Dessert* dessert = StockedDessertOf(city);
  if (gate == Gate::kNever || !dessert) return false;
  const int unlocked = dessert->unlocked.Get();
  if (gate == Gate::kUnlockedIsOne && unlocked != 1) return false;
  if (gate == Gate::kUnlockedNotZero && unlocked == 0) return false;
  return dessert->stock->Get() < 1;
}

void InGameState::EnableRefillPlusButton() {
  if (ShowsDessertRefill(Global::cityID) && refillSpecialItem2 && !refillSpecialItem2->ActiveSelf()) {
    refillSpecialItem2->SetActive(true);
  }
  // The pasta street's lesson hands sit by the stand, so they are placed again.
  if (Global::cityID == 0) ComputeSize();
}

void InGameState::DisableRefillPopupNotPurchased() {
  SetShown(refillPopup, false);
  EnableRefillPlusButton();
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

void InGameState::OpenRefillOffer() {
  UpgradeMenuState* upgrades = UpgradeMenuState::instance();
  if (!upgrades) return;
  upgrades->EnableRefillPopupForSpecialItem2();
  if (!refillPopup || !refillPopup->ActiveSelf()) return;  // the street sells no refill
  SetShown(refillButton, true);
  SetShown(refillSpecialItem2, false);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
}

}  // namespace kalvette
