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
#include "missions/goal_rule.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

using namespace icecream;

// Checks the menu's lookups first: the list of cones, the way from a set of ingredients to a cone,
// and the way from a product to its flavour. The two tests on the play fixture load the balance
// document and then read street 9's own tables, its unlock rows and its mission cases. The mission
// test writes stored counters and upgrade levels, then runs the street's rows through Evaluate
// itself, so no level has to be played.
TEST(IcecreamMenu, HundredConesTwentyFiveAFlavourEachOfItsOwnIngredients) {
  const auto& cones = Cones();
  ASSERT_EQ(cones.size(), 100u);
  std::array<int, kMakers> perFlavour{};
  std::set<std::vector<int>> sets;
  for (const Cone& cone : cones) {
    // A negative flavour would index perFlavour out of bounds on the next line, so this ends the
    // test rather than only noting the failure.
    ASSERT_GE(cone.flavour, 0) << cone.name;
    ++perFlavour[static_cast<std::size_t>(cone.flavour)];
    // Vectors compare element by element, so a repeat shows up only if both cones list their ids
    // in the same order.
    EXPECT_TRUE(sets.insert(cone.ingredients).second) << cone.name << " repeats another cone";
    EXPECT_EQ(cone.ingredients.front(), kCandyFlossCone) << cone.name;
    EXPECT_LE(cone.ingredients.size(), 5u) << cone.name << ": three toppings at most";
    // std::ranges::includes needs both ranges in ascending order, so these three ids must stay
    // listed from low to high, as must each cone's ingredients.
    const bool noSuchSet =
        std::ranges::includes(cone.ingredients, std::vector{kToffeePopcorn, kWaferCigar, kCrystalizedFlower});
    EXPECT_FALSE(noSuchSet) << cone.name;
  }
  // The 25 follows from the rules above: none to three of five toppings gives 1 + 5 + 10 + 10 = 26
  // sets for a flavour, less the one barred set of popcorn, wafer and flower.
  EXPECT_EQ(perFlavour, (std::array<int, kMakers>{25, 25, 25, 25}));
}

TEST(IcecreamMenu, ACupOfIngredientsFindsItsConeInAnyOrder) {
  struct Case {
    std::vector<int> ingredients;
    std::optional<int> cone;
  };
  // Only a complete and permitted set yields a cone. The fifth list has the barred three toppings,
  // the sixth lacks a flavour and the seventh lacks the candy-floss cone, so those give nullopt.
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
  const auto& rows = Street::At(9).Unlocks().rows;
  // Fatal, because the loop below would pass over an empty table without checking anything.
  ASSERT_EQ(rows.size(), 11u);
  for (const UnlockRow& row : rows) {
    const bool fridge = row.row == ApplianceRow(fridgeRow);
    EXPECT_EQ(row.counts, fridge ? 0 : 1);
  }
  EXPECT_LE(street_rows::UnlockLevel(9, ApplianceRow(fridgeRow)), 3);
}

// Each mission the street's counters or upgrade rows complete, one step short
// of its target and then at it, by the street's own table.
TEST_F(IcecreamUnlocks, EachMissionCompletesAtItsLastStepAndNotBefore) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  NewMissionManager::LoadAllmission();
  // Missions are numbered from 1 here but looked up from 0, so mission 1 is index 0. The result is
  // dereferenced unchecked, so a mission must be known to exist before this is called.
  auto m = [](int mission) -> NewMissionManager::MissionUI& { return *NewMissionManager::Find(9, mission - 1); };
  auto& appliances = UpgradeManager::applianceUpgradePerCity[9].applianceUpgrade;
  auto& ingredients = UpgradeManager::ingredientUpgardePerCity[9].ingredientUpgrade;
  auto& products = UpgradeManager::productUpgradePerCity[9].productUpgrade;
  // Builds the two steps for a mission that follows one stored counter. The mission number is
  // captured by copy because the parameter is gone once the helper returns, while the counter and
  // m outlive the steps.
  auto counter = [&m](int mission, const auto& stored) {
    return std::pair<std::function<void()>, std::function<void()>>{
        [&, mission] { stored.Set(m(mission).targetProgress - 1); },
        [&, mission] { stored.Set(m(mission).targetProgress); }};
  };
  // One pass of the mission's rows over a fresh goal at the document's target.
  const StreetMissions& table = *Street::At(9).Missions();
  // Starts from a new goal on each call, so the pass one short of the target cannot leave progress
  // behind for the pass at the target.
  auto completes = [&](int mission) {
    GoalState goal{.target = m(mission).targetProgress};
    for (const MissionCase& row : table.cases) {
      if (row.mission != mission) continue;
      // A row may carry its own target, and that function may still return nothing; in both other
      // cases the document's target stands.
      if (row.target)
        if (auto target = row.target()) goal.target = *target;
      Evaluate(row.rule, goal, row.value());
    }
    return goal.done;
  };
  struct Case {
    int mission;
    std::pair<std::function<void()>, std::function<void()>> steps;
  };
  // Mission 10 is stepped by the appliance's maximum level instead of the document's target.
  const Case cases[] = {
      {1, counter(1, Global::NoOfCandyFlossIceCreamServed)},
      {3, counter(3, Global::NoOfIceCreamSmoothiesServed)},
      {5, counter(5, Global::NoOfIceCreamsSmoothieInTheRecycleBin)},
      {12, counter(12, Global::NoOfIceCreamsServedInIceCreamStreet)},
      {22, counter(22, Global::NoOfIceCreamsCandyPopsServed)},
      {2,
       {[&] { appliances[makersRow].upgradeLevel = m(2).targetProgress - 1; },
        [&] { appliances[makersRow].upgradeLevel = m(2).targetProgress; }}},
      {10,
       {[&] { appliances[flossMakerRow].upgradeLevel = appliances[flossMakerRow].maxUpgradeLevel - 1; },
        [&] { appliances[flossMakerRow].upgradeLevel = appliances[flossMakerRow].maxUpgradeLevel; }}},
      {6,
       {[&] { ingredients[lavenderRow].upgradeLevel = ingredients[raspberryRow].upgradeLevel = 1; },
        [&] { ingredients[caramelRow].upgradeLevel = 1; }}},
      {14,
       {[&] { products[spearmintRow].upgradeLevel = products[roseRow].upgradeLevel = 1; },
        [&] { products[forestBerryRow].upgradeLevel = 1; }}},
  };
  for (const Case& c : cases) {
    // Must come before the steps, which look the mission up through m as they run.
    ASSERT_TRUE(NewMissionManager::Find(9, c.mission - 1)) << "mission " << c.mission;
    // The second step builds on the first: for mission 6 the first buys lavender and raspberry,
    // and the second adds only caramel as the third flavour.
    c.steps.first();
    EXPECT_FALSE(completes(c.mission)) << "mission " << c.mission << " one short";
    c.steps.second();
    EXPECT_TRUE(completes(c.mission)) << "mission " << c.mission;
  }
}

}  // namespace
}  // namespace kalvette::testing
