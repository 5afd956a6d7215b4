#include "kitchens/icecream/icecream_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace icecream;

IcecreamStationRules::IcecreamStationRules()
    : smoothies{SmoothieFilling(kSpearmintSmoothie, spearmintRow, &Products::spearmintSmoothieXP),
                SmoothieFilling(kRoseSmoothie, roseRow, &Products::roseSmoothieXP),
                SmoothieFilling(kForestBerrySmoothie, forestBerryRow, &Products::forestBerrySmoothieXP)} {}

// Every smoothie takes the dispenser's time.
int SmoothieFilling::FillSeconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* machine = rows::Appliance(smoothieMachineRow);
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int SmoothieFilling::DrinkLevel() const { return rows::Shown(rows::Product(row_)); }

DrinkProduct SmoothieFilling::Ready() const { return {id_, rows::PriceAtStored(rows::Product(row_)), xp_ ? *xp_ : 0}; }

const DessertRules& IcecreamCakePops() {
  static const DessertRules rules{.city = 9,
                                  .productId = kCakePop,
                                  .unlocked = Global::CakePopUnlock,
                                  .stock = Global::CakePopCount,
                                  .productRow = cakePopRow,
                                  .xp = &Products::cakepopXP};
  return rules;
}

}  // namespace kalvette
