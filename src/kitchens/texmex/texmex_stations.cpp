/*
 * Describes the smoothie blender and the churros tray as plain data for the shared appliance code.
 * Each description ties together the rows, the product id and the experience value of one product,
 * so the shared code needs no knowledge of this street. The smoothie row is returned by value and
 * kept by TexMexStationRules, while the churros rules live in one static object.
 */
#include "kitchens/texmex/texmex_stations.h"

#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "state/stored_desserts.h"

namespace kalvette {

// The blender's row and the smoothie's row are separate, since machine and drink are upgraded
// apart. The second start sound is the one AddSounds gives a time of 2 for this city.
DrinkRow TexMexSmoothieRow() {
  return {.applianceRow = MaxiconKitchenManager::smoothieBlenders,
          .productRow = MaxiconKitchenManager::smoothieRow,
          .productId = TexMexProductIds::strawberrySmoothie,
          .xp = &Products::smoothieXP,
          .startSounds = {SoundState::SFX_EXPRESSO_START, SoundState::SFX_CUP_FILLING}};
}

// Callers share one object and may keep the reference. The product id must stay the one that
// KindOf and the serve profile treat as dessert.
const DessertRules& TexMexChurros() {
  static const DessertRules rules{.city = 2,
                                  .productId = TexMexProductIds::churros,
                                  .unlocked = Global::ChurrosUnlocked,
                                  .stock = Global::ChurrosCount,
                                  .productRow = MaxiconKitchenManager::churrosRow,
                                  .xp = &Products::churrosXP};
  return rules;
}

}  // namespace kalvette
