/*
 * Gives the shared appliance code the rules for this street's grill pans, root beer tap and key
 * lime pie. A pan's item name is its state: Cook accepts a cooking chop, Burn a cooked one, and
 * both change the picture, record the result and rename the item, so the next stage depends on the
 * exact name the last one left.
 */
#include "kitchens/barbecue/bbq_stations.h"

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_pan_steps.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/products.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace bbq;

namespace {

constexpr int kChopRow = RowOf(kPorkChop);

}  // namespace

int BbqPanCooking::PreparationSeconds(const FryingPanDetails&) const {
  return group_pans::StationSeconds(kGrillPans, kCity);
}

bool BbqPanCooking::Cook(FryingPanDetails& pan) const {
  // Any other name is refused before the pan is touched, so a repeated call on a chop already
  // renamed changes nothing.
  if (pan.Item().name != "PorkChops_Cooking") return false;
  group_pans::Show(
      pan, group_pans::ByLevel(kitchen_.porkChopsSpritesCooked, kitchen_.EffectiveLevel(IngredientRow(kChopRow))));
  group_pans::Record(pan, kPorkChop, kChopRow, kCity, false);
  pan.Item().name = "PorkChops_Cooked";
  bbq_lessons::ChopGrilled();
  return true;
}

bool BbqPanCooking::WaitingCounts() const { return group_pans::WaitingCounts(); }

bool BbqPanCooking::Burn(FryingPanDetails& pan) const {
  // The chop stays cooked while its lesson asks for it to be plated.
  if (pan.Item().name != "PorkChops_Cooked" || group_pans::StepCurrent({tapOnPlate, dragPorkChopOnPlate})) return false;
  // The level is looked up again here, so the burnt picture follows the chop's level at this
  // moment, not the one it was cooked at.
  group_pans::Show(
      pan, group_pans::ByLevel(kitchen_.porkChopsSpritesBurnt, kitchen_.EffectiveLevel(IngredientRow(kChopRow))));
  // The final argument is what sets this record apart from Cook's: true for burnt, false for
  // cooked.
  group_pans::Record(pan, kPorkChop, kChopRow, kCity, true);
  pan.Item().name = "PorkChops_Burnt";
  return true;
}

int RootBeerFilling::FillSeconds() const { return group_pans::StationSeconds(kRootBeerTaps, kCity); }

int RootBeerFilling::DrinkLevel() const { return rows::Shown(rows::Ingredient(RowOf(kRootBeer), kCity)); }

DrinkProduct RootBeerFilling::Ready() const {
  const int row = RowOf(kRootBeer);
  // The price comes from the same ingredient row that DrinkLevel reads.
  return {kRb, rows::PriceAtStored(rows::Ingredient(row, kCity)), 4};
}

const DessertRules& BbqKeyLimePie() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kPie,
                                  .unlocked = Global::BBQKeyLimePieUnlock,
                                  .stock = Global::BBQKeyLimePieCount,
                                  .productRow = kKeyLimePie,
                                  .xp = &Products::bbqMiniKeyLimePieXP};
  return rules;
}

}  // namespace kalvette
