/*
 * Answers the shared drink machine and dessert stand with this street's times, levels, prices and
 * ids, read from the kitchen manager's rows.
 */
#include "kitchens/waffle/waffle_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"

namespace kalvette {

using K = WaffleKitchenManager;

// Chef mode's time wins before the machine is looked up. Otherwise the upgrade level picks the
// entry in the time table, and a missing row gives 0.
int WaffleCocoaFilling::FillSeconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* machine = rows::Appliance(K::drinkMachines);
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int WaffleCocoaFilling::DrinkLevel() const { return rows::Shown(rows::Product(K::hotChocolateRow)); }

DrinkProduct WaffleCocoaFilling::Ready() const {
  return {waffle_ids::kHotChocolate, rows::PriceAtStored(rows::Product(K::hotChocolateRow)),
          Products::waffleRedvelvetChocolateXP};
}

// One shared object, built on first use; xp is a pointer, so a later change to that value is seen.
const DessertRules& WaffleCupcakes() {
  static const DessertRules rules{.city = 8,
                                  .productId = waffle_ids::kCupCake,
                                  .unlocked = Global::CupCakeUnlocked,
                                  .stock = Global::CupCakeCount,
                                  .productRow = K::cupCakeRow,
                                  .xp = &Products::waffletCupCakeXP};
  return rules;
}

}  // namespace kalvette
