// The ice cream menu read from the catalogue's names, the street's unlocks,
// and its two rushes on the game clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "kitchen/kitchen_levels.h"
#include "kitchen/product_ids.h"
#include "kitchen/street.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/street_play_fixture.h"
#include "startup/config_response.h"

namespace kalvette::testing {
namespace {

using namespace icecream;

TEST(IcecreamMenu, HundredConesTwentyFiveAFlavourEachOfItsOwnIngredients) {
  const auto& cones = Cones();
  ASSERT_EQ(cones.size(), 100u);
  std::array<int, kMakers> perFlavour{};
  std::set<std::vector<int>> sets;
  for (const Cone& cone : cones) {
    ASSERT_GE(cone.flavour, 0) << cone.name;
    ++perFlavour[static_cast<std::size_t>(cone.flavour)];
    EXPECT_TRUE(sets.insert(cone.ingredients).second) << cone.name << " repeats another cone";
    EXPECT_EQ(cone.ingredients.front(), kCandyFlossCone) << cone.name;
    EXPECT_LE(cone.ingredients.size(), 5u) << cone.name << ": three toppings at most";
    const bool noSuchSet =
        std::ranges::includes(cone.ingredients, std::vector{kToffeePopcorn, kWaferCigar, kCrystalizedFlower});
    EXPECT_FALSE(noSuchSet) << cone.name;
  }
  EXPECT_EQ(perFlavour, (std::array<int, kMakers>{25, 25, 25, 25}));
}

TEST(IcecreamMenu, ACupOfIngredientsFindsItsConeInAnyOrder) {
  struct Case {
    std::vector<int> ingredients;
    std::optional<int> cone;
  };
  const Case cases[] = {
      {{kSourPatch, kLavender, kCandyFlossCone}, ProductIds::LSp},
      {{kCandyFlossCone, kRaspberry}, ProductIds::R},
      {{kCandyFlossCone, kMatcha, kChocolateCandy, kCrystalizedFlower, kWaferCigar}, ProductIds::MWcCcCf},
      {{kCandyFlossCone, kRaspberry, kToffeePopcorn, kSourPatch, kWaferCigar}, ProductIds::RSpTpWc},
      {{kCandyFlossCone, kCaramel, kToffeePopcorn, kWaferCigar, kCrystalizedFlower}, std::nullopt},
      {{kCandyFlossCone}, std::nullopt},
      {{kLavender, kSourPatch}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ConeFor(c.ingredients), c.cone) << ::testing::PrintToString(c.ingredients);
}

// Every cone has its flavour: the caramel cones with wafer and flower are caramel too.
TEST(IcecreamMenu, EveryConeHasItsFlavour) {
  EXPECT_EQ(FlavourOf(ProductIds::CWcCf), caramel);
  EXPECT_EQ(FlavourOf(ProductIds::CSpWcCf), caramel);
  EXPECT_EQ(FlavourOf(ProductIds::LSp), lavender);
  EXPECT_EQ(FlavourOf(ProductIds::MTpWcCc), matcha);
  for (int other : {kSpearmintSmoothie, kCakePop, ProductIds::CupCake}) EXPECT_FALSE(FlavourOf(other));
  EXPECT_TRUE(IsSmoothie(kRoseSmoothie));
  EXPECT_FALSE(IsSmoothie(ProductIds::R));
}

// Each item unlocked counts once toward the player's items; the fridge is no item.
// The fridge opens by the third level, where its lesson is.
class IcecreamUnlocks : public StreetPlayTest {};

TEST_F(IcecreamUnlocks, EveryItemCountsOnceAndTheFridgeOpensByTheThirdLevel) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  const Street* street = Street::Of(9);
  ASSERT_TRUE(street);
  const auto& rows = street->Unlocks().rows;
  ASSERT_EQ(rows.size(), 11u);
  for (const UnlockRow& row : rows) {
    const bool fridge = row.row == ApplianceRow(fridgeRow);
    EXPECT_EQ(row.counts, fridge ? 0 : 1);
  }
  EXPECT_LE(street_rows::UnlockLevel(9, ApplianceRow(fridgeRow)), 3);
}

}  // namespace
}  // namespace kalvette::testing
