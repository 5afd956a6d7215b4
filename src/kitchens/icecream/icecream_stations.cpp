/*
 * Supplies the shared dispenser and dessert stand with this street's times, prices, levels and
 * lever handling. Values are looked up when asked for, so an upgrade shows at the next call.
 */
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

// Each filling gets the address of its XP figure, not the number, so Ready reads the value current
// at that moment.
IcecreamStationRules::IcecreamStationRules()
    : smoothies{SmoothieFilling(kSpearmintSmoothie, spearmintRow, &Products::spearmintSmoothieXP),
                SmoothieFilling(kRoseSmoothie, roseRow, &Products::roseSmoothieXP),
                SmoothieFilling(kForestBerrySmoothie, forestBerryRow, &Products::forestBerrySmoothieXP)} {}

// Every smoothie takes the dispenser's time.
int SmoothieFilling::FillSeconds() const {
  // Chef mode goes first and ignores the machine's upgrade level; otherwise that level picks the
  // time, and a missing appliance row gives 0 seconds.
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* machine = rows::Appliance(smoothieMachineRow);
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int SmoothieFilling::DrinkLevel() const { return rows::Shown(rows::Product(row_)); }

DrinkProduct SmoothieFilling::Ready() const { return {id_, rows::PriceAtStored(rows::Product(row_)), xp_ ? *xp_ : 0}; }

void SmoothieFilling::AfterReady(BeverageManager& machine, int) const {
  if (DispenserDetails* lever = LeverOf(machine)) SetLever(*lever, false, false);
}

// Looks at direct children only and takes the first lever found.
DispenserDetails* LeverOf(const BeverageManager& machine) {
  for (const auto& child : machine.node().Children())
    if (auto* lever = child->GetComponent<DispenserDetails>()) return lever;
  return nullptr;
}

// The lever's two pictures are its first two children: up, then pulled.
void SetLever(DispenserDetails& lever, bool ready, bool pulled) {
  // Set before the picture check, so a lever with fewer than two children still obeys it.
  lever.isready = ready;
  platform::Node& node = lever.node();
  if (node.ChildCount() < 2) return;
  node.Child(0)->SetActive(!pulled);
  node.Child(1)->SetActive(pulled);
}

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
