/*
 * Describes the street's three shared appliances as data: which kitchen rows they use, which
 * product they make and which sound they play. The zing row is handed out by value to build the
 * filling kept in SpaceStationRules. The churros and kabab descriptions are single static objects,
 * because the scene stores their addresses.
 */
#include "kitchens/space/space_stations.h"

#include "kitchen/products.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

using K = SpaceStreetKitchenManager;

DrinkRow SpaceZingRow() {
  return {.applianceRow = K::zingMachines,
          .productRow = K::neutronZingRow,
          .productId = SpaceProductIds::neutronZing,
          .xp = &Products::Space_neutronZingXP,
          .startSounds = {SoundState::SFX_CUP_FILLING}};
}

const DessertRules& SpaceChurros() {
  // Static because ChurrosLayout keeps a pointer to it; a local would be gone once this function
  // returned. Per-piece shadows match ChurrosShadows, which makes one for each place on the stand.
  static const DessertRules rules{.city = SpaceStreet::kCity,
                                  .productId = SpaceProductIds::tessaractChurros,
                                  .unlocked = Global::TessaractChurrosUnlocked,
                                  .stock = Global::TessaractChurrosCount,
                                  .productRow = K::tessaractChurrosRow,
                                  .xp = &Products::Space_tessaractChurrosXP,
                                  .shadows = DessertShadows::kPerPiece,
                                  .keepsStockWithPowerUp = false};
  return rules;
}

const BatchProduct& SpaceKababBatch() {
  // SFX_GRILL_CORN also has a time for this city in SpaceStreet::AddSounds, so look there too when
  // changing the cooking sound.
  static const BatchProduct batch{.id = SpaceProductIds::spaceKabab,
                                  .xp = &Products::Space_spaceKababXP,
                                  .applianceRow = K::kababPlates,
                                  .productRow = K::spaceKababRow,
                                  .cookingSound = SoundState::SFX_GRILL_CORN,
                                  .openTop = true};
  return batch;
}

}  // namespace kalvette
