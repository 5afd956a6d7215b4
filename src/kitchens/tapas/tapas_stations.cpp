/*
 * Cooks the tapas, fills the fresca cups and describes the cake for the kitchen's shared
 * appliances. A pan's item name is its state: Cook and Burn each accept one name, change the
 * picture, record the ingredient and leave the next name, so they have to run in that order. For a
 * cup, FillSeconds gives the time and also stores the length the filling sound uses, and
 * AfterReady renames the full cup.
 */
#include "kitchens/tapas/tapas_stations.h"

#include <algorithm>

#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_pan_steps.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/products.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace tapas;

namespace {

int TapaLevel(int ingredient) {
  const Kitchen* kitchen = Kitchen::Current();
  return kitchen ? kitchen->EffectiveLevel(IngredientRow(RowOf(ingredient))) : 0;
}

}  // namespace

int TapaPanCooking::PreparationSeconds(const FryingPanDetails&) const {
  return group_pans::StationSeconds(group_.applianceRow, kCity);
}

bool TapaPanCooking::Cook(FryingPanDetails& pan) const {
  // A pan in another state is left untouched, so calling Cook twice records the tapa once: the
  // second call finds the plain name and returns false.
  if (pan.Item().name != std::string(group_.name) + "_Cooking") return false;
  group_pans::Show(pan, group_pans::ByLevel(cooked_, TapaLevel(group_.ingredient)));
  group_pans::Record(pan, group_.ingredient, RowOf(group_.ingredient), kCity, false);
  pan.Item().name = group_.name;
  return true;
}

bool TapaPanCooking::WaitingCounts() const { return group_pans::WaitingCountsUnlessBoosted(); }

bool TapaPanCooking::Burn(FryingPanDetails& pan) const {
  if (pan.Item().name != group_.name) return false;
  group_pans::Show(pan, group_pans::ByLevel(burnt_, TapaLevel(group_.ingredient)));
  group_pans::Record(pan, group_.ingredient, RowOf(group_.ingredient), kCity, true);
  pan.Item().name = std::string(group_.name) + "_Burnt";
  return true;
}

namespace {

// An id without a case gets the watermelon's XP, so a new fresca needs its own case here.
const int* FrescaXp(int product) {
  switch (product) {
    case kCucumberFresca:
      return &Products::cucumberFrescaXP;
    case kPineappleFresca:
      return &Products::pineappleFrescaXP;
    case kTamarindFresca:
      return &Products::tamarindFrescaXP;
    default:
      return &Products::watermelonFrescaXP;
  }
}

}  // namespace

// The fresca is kept by reference, so the row passed in has to outlive this object.
FrescaFilling::FrescaFilling(const Fresca& fresca)
    : RowDrinkFilling(DrinkRow{.applianceRow = fresca.applianceRow,
                               .productRow = fresca.productRow,
                               .productId = fresca.product,
                               .xp = FrescaXp(fresca.product),
                               // The knob clicks on, then the cup starts filling.
                               .startSounds = {SoundState::SFX_BREAKFAST_JUICE_ON, SoundState::SFX_CUP_FILLING}}),
      fresca_(fresca) {}

void FrescaFilling::AfterReady(BeverageManager& machine, int slot) const {
  if (slot < 0 || slot >= machine.SpoutCount()) return;
  std::string name = fresca_.art;
  // Only the first letter changes, and the sum is right only for a lowercase one: 'c' - 'a' + 'A'
  // is 99 - 97 + 65 = 67, which is 'C'.
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  machine.colaDispencer[static_cast<std::size_t>(slot)]->node().name = "Main Beverage " + name;
}

int FrescaFilling::FillSeconds() const {
  const int seconds = RowDrinkFilling::FillSeconds();
  // The chef kitchen leaves clipLength at its previous value.
  if (!PlayMode::Current().ChefKitchen()) TapasKitchenManager::clipLength = seconds;
  return seconds;
}

const DessertRules& TapasTresLechesCake() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kCake,
                                  .unlocked = Global::IsTapasTresLechesCakeUnlock,
                                  .stock = Global::TapasTresLechesCakeCount,
                                  .productRow = kCakeRow,
                                  .xp = &Products::tresLechesCakeXP,
                                  .keepsStockWithPowerUp = false};
  return rules;
}

}  // namespace kalvette
