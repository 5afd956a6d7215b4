// What opens as the player climbs the street's levels. Every item counts once
// toward the player's unlocked items; the fridge is a place, not an item.

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// The table is built on the first call and the same object is returned by reference from then on.
// Each flag in it also gates a card in IcecreamStreet::Cards through UnlockedWhen and has an entry
// in IcecreamStreet::Grants, so an item added or dropped here has to be followed through both.
const UnlockTable& IcecreamStreet::Unlocks() const {
  using namespace icecream;
  // Each entry pairs a catalogue row with its stored flag. The smoothies and the cake pop are
  // product rows, the flavours and toppings ingredient rows. Only the fridge passes a third
  // argument, the 0 that keeps it out of the item count.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(IngredientRow(toffeePopcornRow), Global::ToffeePopcornUnlock),
                                     UnlockFlag(ApplianceRow(fridgeRow), Global::fridgeUnlockedForIceCream, 0),
                                     UnlockFlag(IngredientRow(caramelRow), Global::CaramalIcecreamUnlock),
                                     UnlockFlag(IngredientRow(matchaRow), Global::MatchaIcecreamUnlock),
                                     UnlockFlag(IngredientRow(waferCigarRow), Global::WaferCigarUnlock),
                                     UnlockFlag(ProductRow(roseRow), Global::RoseSmoothieUnlock),
                                     UnlockFlag(ProductRow(forestBerryRow), Global::ForestBerrySmoothieUnlock),
                                     UnlockFlag(ProductRow(spearmintRow), Global::SpearmintSmoothieUnlock),
                                     UnlockFlag(IngredientRow(chocolateCandyRow), Global::ChocolateCandyUnlock),
                                     UnlockFlag(IngredientRow(crystalizedFlowerRow), Global::CrystalizedFlowerUnlock),
                                     UnlockFlag(ProductRow(cakePopRow), Global::CakePopUnlock),
                                 }};
  return table;
}

}  // namespace kalvette
