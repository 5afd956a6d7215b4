/*
 * Answers the shared cocoa machine and donut stand with this kitchen's rows, prices and ids. The
 * cocoa values are looked up at each call, while the donut rules are a table built once.
 */
#include "kitchens/bakery/bakery_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"

namespace kalvette {

using K = BakeryKitchenManager;

// A chef challenge sets the time itself; otherwise the machine's row gives it for its upgrade
// level, and no row means 0.
int BakeryCocoaFilling::FillSeconds() const {
  if (const PlayMode mode = PlayMode::Current(); mode.Is(PlayModeKind::kChefChallenge)) return mode.EventCookingTime();
  const ApplianceUpgrade* machine = rows::Appliance(K::drinkMachines);
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int BakeryCocoaFilling::DrinkLevel() const { return rows::Shown(rows::Product(K::hotChocolateRow)); }

DrinkProduct BakeryCocoaFilling::Ready() const {
  return {kHotChocolate, rows::PriceAtStored(rows::Product(K::hotChocolateRow)), Products::hotChocolateXP};
}

const DessertRules& BakeryDonuts() {
  // Static because the stand keeps only a pointer to these rules.
  static const DessertRules rules{.city = 3,
                                  .productId = kDonut,
                                  .unlocked = Global::DonutUnlocked,
                                  .stock = Global::DonutCount,
                                  .productRow = K::donutRow,
                                  .xp = &Products::donutXP};
  return rules;
}

}  // namespace kalvette
