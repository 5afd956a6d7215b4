/*
 * Gathers what the shared dessert stand needs to know about the flan: its unlock flag, stored
 * count, catalogue row and XP. The rules are built on the first call, and later calls return the
 * same object.
 */
#include "kitchens/taco/taco_stations.h"

#include "kitchen/products.h"
#include "kitchens/taco/taco_rows.h"
#include "state/stored_desserts.h"

namespace kalvette {

const DessertRules& TacoFlan() {
  static const DessertRules rules{.city = taco::kCity,
                                  .productId = taco::kFlan,
                                  .unlocked = Global::TacoFlanUnlocked,
                                  .stock = Global::TacoFlanCount,
                                  .productRow = taco::kFlanRow,
                                  .xp = &Products::Taco_Flan_XP,
                                  .shadows = DessertShadows::kNone,
                                  .keepsStockWithPowerUp = false};
  return rules;
}

}  // namespace kalvette
