#include "kitchens/texmex/texmex_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"

namespace kalvette {

int TexMexSmoothieFilling::FillSeconds() const {
  if (Global::isSuperChefGameMode) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* blender = rows::Appliance(MaxiconKitchenManager::smoothieBlenders);
  return blender ? rows::At(blender->preprationTime, blender->upgradeLevel) : 0;
}

int TexMexSmoothieFilling::DrinkLevel() const { return rows::Shown(rows::Product(MaxiconKitchenManager::smoothieRow)); }

DrinkProduct TexMexSmoothieFilling::Ready() const {
  return {TexMexProductIds::strawberrySmoothie, rows::PriceAtStored(rows::Product(MaxiconKitchenManager::smoothieRow)),
          Products::smoothieXP};
}

const DessertRules& TexMexChurros() {
  static const DessertRules rules{.city = 2,
                                  .productId = TexMexProductIds::churros,
                                  .unlocked = Global::ChurrosUnlocked,
                                  .stock = Global::ChurrosCount,
                                  .productRow = MaxiconKitchenManager::churrosRow,
                                  .xp = &Products::churrosXP,
                                  .shadows = DessertShadows::kNone};
  return rules;
}

}  // namespace kalvette
