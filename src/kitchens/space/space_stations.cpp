#include "kitchens/space/space_stations.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"

namespace kalvette {

using K = SpaceStreetKitchenManager;

int SpaceZingFilling::FillSeconds() const {
  if (Global::isSuperChefGameMode) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* machine = rows::Appliance(K::zingMachines);
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int SpaceZingFilling::DrinkLevel() const { return rows::Shown(rows::Product(K::neutronZingRow)); }

DrinkProduct SpaceZingFilling::Ready() const {
  return {SpaceProductIds::neutronZing, rows::PriceAtStored(rows::Product(K::neutronZingRow)),
          Products::Space_neutronZingXP};
}

const DessertRules& SpaceChurros() {
  static const DessertRules rules{.city = SpaceStreet::kCity,
                                  .productId = SpaceProductIds::tessaractChurros,
                                  .unlocked = Global::TessaractChurrosUnlocked,
                                  .stock = Global::TessaractChurrosCount,
                                  .productRow = K::tessaractChurrosRow,
                                  .xp = &Products::Space_tessaractChurrosXP,
                                  .shadows = DessertShadows::kPerPiece};
  return rules;
}

const BatchProduct& SpaceKababBatch() {
  static const BatchProduct batch{.id = SpaceProductIds::spaceKabab,
                                  .xp = &Products::Space_spaceKababXP,
                                  .applianceRow = K::kababPlates,
                                  .productRow = K::spaceKababRow,
                                  .cookingSound = SoundState::SFX_GRILL_CORN,
                                  .openTop = true};
  return batch;
}

}  // namespace kalvette
