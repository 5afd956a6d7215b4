/*
 * Steps the noodle pans from cooking to cooked to burnt, and supplies the kombucha taps' filling
 * time, level and finished drink and the mochi stand's rules. A pan's state is its item's name:
 * Cook and Burn each accept one name and write the next, so a pan cannot burn before it has
 * cooked. Seconds, prices and sprites are looked up from the rows and kitchen at each call, with
 * nothing cached here.
 */
#include "kitchens/ramen/ramen_stations.h"

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_pan_steps.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/products.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace ramen;

namespace {

constexpr int kNoodleRow = RowOf(kNoodles);

}  // namespace

int NoodlePanCooking::PreparationSeconds(const FryingPanDetails&) const {
  return group_pans::StationSeconds(kNoodlePans, kCity);
}

// Returns false and leaves the pan untouched unless it holds cooking noodles, so a repeated call
// neither records twice nor advances the lesson again.
bool NoodlePanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != "Noodles_Cooking") return false;
  group_pans::Show(
      pan, group_pans::ByLevel(kitchen_.noodlesSpritesCooked, kitchen_.EffectiveLevel(IngredientRow(kNoodleRow))));
  // The last argument tells the two records apart: false for cooked here, true for burnt in Burn.
  group_pans::Record(pan, kNoodles, kNoodleRow, kCity, false);
  pan.Item().name = "Noodles_Cooked";
  ramen_lessons::NoodlesBoiled();
  return true;
}

bool NoodlePanCooking::WaitingCounts() const { return group_pans::WaitingCountsUnlessBoosted(); }

bool NoodlePanCooking::Burn(FryingPanDetails& pan) const {
  // The noodles stay cooked while their lesson asks for the broth and the bowl.
  if (pan.Item().name != "Noodles_Cooked" || group_pans::StepCurrent({tapOnBrothPot, dragNoodles})) return false;
  group_pans::Show(
      pan, group_pans::ByLevel(kitchen_.noodlesSpritesBurnt, kitchen_.EffectiveLevel(IngredientRow(kNoodleRow))));
  group_pans::Record(pan, kNoodles, kNoodleRow, kCity, true);
  // The serve profile's discards list this exact name and "Noodles_Cooked" as pan items, so the
  // spellings must agree.
  pan.Item().name = "Noodles_Burnt";
  return true;
}

int KombuchaFilling::FillSeconds() const { return group_pans::StationSeconds(kKombuchaTaps, kCity); }

int KombuchaFilling::DrinkLevel() const { return rows::Shown(rows::Ingredient(RowOf(kKombuchaTea), kCity)); }

DrinkProduct KombuchaFilling::Ready() const {
  // The price is looked up by RowOf(kKombuchaTea), but the XP table is indexed by the ingredient
  // id itself; the two indexes are not interchangeable.
  return {kKt, rows::PriceAtStored(rows::Ingredient(RowOf(kKombuchaTea), kCity)),
          Ingredients::IngredientXP[static_cast<std::size_t>(kKombuchaTea)]};
}

const DessertRules& RamenMochi() {
  // Built on the first call and shared by every later one; xp is a pointer, so it refers to the
  // product table's own value.
  static const DessertRules rules{.city = kCity,
                                  .productId = kMochi,
                                  .unlocked = Global::RamenMochiUnlock,
                                  .stock = Global::RamenMochiCount,
                                  .productRow = kMochiRow,
                                  .xp = &Products::Ramen_Mochi_XP,
                                  .shadows = DessertShadows::kNone,
                                  .keepsStockWithPowerUp = false};
  return rules;
}

}  // namespace kalvette
