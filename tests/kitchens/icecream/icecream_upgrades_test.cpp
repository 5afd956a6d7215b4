// The ice cream parlour's automatic candy-floss maker on the kitchen upgrade
// screen, by touches: offered once the first levels are starred, bought for
// gems and switched in the candy-floss maker's place.

#include <gtest/gtest.h>

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "state/stored_cookers.h"
#include "upgrades/street_cooker_fixture.h"

namespace kalvette::testing {
namespace {

class IcecreamCookerOfferTest : public StreetCookerTest {};

// The offer opens on the street's 28th starred level in a row, costs 30 gems,
// and while the cooker is on the candy-floss maker's card gives way to it.
TEST_F(IcecreamCookerOfferTest, TheAutomaticCandyFlossMakerIsOfferedBoughtAndSwitched) {
  WalkTheCookerOffer({.city = IcecreamStreet::kCity,
                      .run = 28,
                      .gems = 30,
                      .unlocked = Global::isAutoCookerUnlockedForIceCream,
                      .purchased = Global::isAutoCookerPurchasedForIceCream,
                      .enabled = Global::isAutoCookerEnabledForIceCream,
                      .ctaSource = "AutoCookerIceCream_",
                      .reportName = "Loc10_AutoCooker",
                      .replacedRow = icecream::flossMakerRow,
                      .keptRow = icecream::makersRow,
                      .replacedName = "candy-floss maker"});
}

}  // namespace
}  // namespace kalvette::testing
