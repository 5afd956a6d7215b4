#include "kitchens/breakfast/breakfast_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_sounds.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using K = BreakfastKitchenManager;

int BreakfastJuiceFilling::FillSeconds() const {
  if (Global::isSuperChefGameMode) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* press = rows::Appliance(K::juicePress);
  return press ? rows::At(press->preprationTime, press->upgradeLevel) : 0;
}

int BreakfastJuiceFilling::DrinkLevel() const { return rows::Shown(rows::Product(K::juiceRow)); }

DrinkProduct BreakfastJuiceFilling::Ready() const {
  return {BreakfastProductIds::orangeJuice, rows::PriceAtStored(rows::Product(K::juiceRow)),
          Products::breakfastOrangeJuiceXP};
}

// The pastries stand on their own paper: the stand draws no shadows.
const DessertRules& BreakfastDanishPastry() {
  static const DessertRules rules{.city = 7,
                                  .productId = BreakfastProductIds::danishPastry,
                                  .unlocked = Global::BreakfastDanishPastryUnlock,
                                  .stock = Global::BreakfastDanishPastryCount,
                                  .productRow = K::danishRow,
                                  .xp = &Products::breakfastDanishPastryXP,
                                  .shadows = DessertShadows::kNone};
  return rules;
}

const BatchProduct& BreakfastPancakes() {
  static const BatchProduct batch{.id = BreakfastProductIds::pancake,
                                  .xp = &Products::breakfastPancakeXP,
                                  .applianceRow = K::pancakePlates,
                                  .productRow = K::pancakeRow,
                                  .cookingSound = BreakfastSound::SFX_BREAKFAST_PANCAKE,
                                  .openTop = true};
  return batch;
}

}  // namespace kalvette
