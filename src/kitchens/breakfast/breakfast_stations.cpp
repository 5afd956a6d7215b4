/*
 * Fills in the records that tell the shared drink, dessert and batch code which rows, product ids
 * and sounds belong to this street. The juice record is returned by value, so a caller gets its
 * own copy; the pastry and pancake records are built on the first call, and the same object is
 * handed out after that.
 */
#include "kitchens/breakfast/breakfast_stations.h"

#include "kitchen/products.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_sounds.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using K = BreakfastKitchenManager;

DrinkRow BreakfastJuiceRow() {
  return {.applianceRow = K::juicePress,
          .productRow = K::juiceRow,
          .productId = BreakfastProductIds::orangeJuice,
          .xp = &Products::breakfastOrangeJuiceXP,
          .startSounds = {SoundState::SFX_BREAKFAST_JUICE_ON}};
}

// The reference stays valid for the rest of the program, so a caller may keep it without owning
// it.
const DessertRules& BreakfastDanishPastry() {
  static const DessertRules rules{.city = 7,
                                  .productId = BreakfastProductIds::danishPastry,
                                  .unlocked = Global::BreakfastDanishPastryUnlock,
                                  .stock = Global::BreakfastDanishPastryCount,
                                  .productRow = K::danishRow,
                                  .xp = &Products::breakfastDanishPastryXP};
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
