// The fish-and-chips street's missions, each brought one step short of its
// target and then completed: the upgrade missions by rows the player has
// bought, the seaside ones by the exterior items they name, and the counted
// ones by the street's own counters.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "kitchen/street.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

// Brings the missions of city 11 to completion by writing game state directly and running one
// evaluation pass over the street's mission table. A test changes state through Buy, Decorate or a
// stored counter, calls Check, then reads the result through Mission. That state is global, so it
// carries over from one step to the next within a test, and a mission that has completed stays
// completed.
constexpr int kCity = 11;
using Kind = KitchenUpgradeKind;

class FishAndChipsMissionTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    // Find counts from zero, so 19 is mission 20. A fatal failure here keeps the test body from
    // running, which matters because Mission dereferences the result of Find unchecked.
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }
  void TearDown() override {
    // The city is a global that outlives the test, so it is put back.
    Global::cityID = 0;
    StreetPlayTest::TearDown();
  }
  static NewMissionManager::MissionUI& Mission(int number) { return *NewMissionManager::Find(kCity, number - 1); }
  static int Target(int number) { return Mission(number).targetProgress; }
  static void Buy(Kind kind, int row, int level) {
    *UpgradeManager::StoredLevel(kind, kCity, row) = level;
    // The update calls take no arguments, so the new level must already be in the store when they
    // run.
    UpgradeManager::UpdateUpgradeLevelIngredients();
    UpgradeManager::UpdateUpgradeLevelProduct();
    UpgradeManager::UpdateUpgradeLevelAppliance();
  }
  static void BuyAllAppliancesToTheTop() {
    auto& rows = UpgradeManager::applianceUpgradePerCity.at(kCity).applianceUpgrade;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      Buy(Kind::kAppliance, row, rows[static_cast<std::size_t>(row)].maxUpgradeLevel);
    }
  }
  static int TopOfAppliance(int row) {
    return UpgradeManager::applianceUpgradePerCity.at(kCity)
        .applianceUpgrade.at(static_cast<std::size_t>(row))
        .maxUpgradeLevel;
  }
  // Writes the level into the table item itself, not through StoredLevel as Buy does. A name that
  // matches no item changes nothing and reports nothing.
  static void Decorate(std::string_view name, int level) {
    for (InteriorUpgrade& item : UpgradeManager::exteriorUpgradePerCity.at(kCity).interiorUpgrade) {
      if (item.name == name) item.upgradeLevel = level;
    }
  }
  // One pass over the street's open missions. The check driver passes over
  // the streets with a kitchen only, so the pass is made here, row by row
  // as the driver makes it.
  static void Check() {
    const StreetMissions* table = Street::At(kCity).Missions();
    // A fatal assertion in a helper returns from the helper only; the calling test goes on to its
    // own expectations.
    ASSERT_TRUE(table);
    for (const MissionCase& row : table->cases) {
      NewMissionManager::MissionUI& m = Mission(row.mission);
      // A completed mission keeps its progress even if a later step lowers the value behind it.
      if (m.isUnlocked) continue;
      // A row may supply its own target, which must be in place before the goal is built from it.
      // Target(n) can therefore read differently after the first pass.
      if (row.target)
        if (const auto own = row.target()) m.targetProgress = *own;
      GoalState goal{m.isUnlocked, m.currentProgress, m.targetProgress};
      const GoalStep step = Evaluate(row.rule, goal, row.value ? row.value() : 0);
      m.isUnlocked = goal.done;
      m.currentProgress = goal.progress;
      // Completed rows are skipped above, so a mission can raise the hint only in the pass that
      // completes it.
      if (step == GoalStep::kCompleted && (table->withHint || row.withHint))
        Global::showOnBoardingForMissions.Set(true);
    }
  }
};

// What brings a mission one short of its target, and what then completes it.
struct Case {
  int mission;
  std::function<void()> short_, reach;
  int shortProgress;  // -1: the mission's target less one
};

TEST_F(FishAndChipsMissionTest, EveryMissionWithACaseCompletesAtItsTargetAndNotBefore) {
  // Target(3) is read when the step runs, not when the table is built. cod(-1) sets the counter
  // one below the target and cod(0) sets it to the target.
  const auto cod = [](int by) { return [by] { Global::NoOfCodServed.Set(Target(3) + by); }; };
  // The short progress shows how a mission counts. Missions 1 and 2 stay at 0 until their level is
  // reached, while 9 and 15 report the level bought so far. Mission 6 needs two different
  // ingredient rows, so the first leaves it at 1. Mission 7 is still open with the boat at its
  // target level and completes one level above it, unlike 5 and 13.
  const Case cases[] = {
      {1, [] { Buy(Kind::kAppliance, 3, Target(1) - 1); }, [] { Buy(Kind::kAppliance, 3, Target(1)); }, 0},
      {2, [] { Buy(Kind::kAppliance, 2, Target(2) - 1); }, [] { Buy(Kind::kAppliance, 2, Target(2)); }, 0},
      {3, cod(-1), cod(0), -1},
      {5, [] { Decorate("jetSki", Target(5) - 1); }, [] { Decorate("jetSki", Target(5)); }, 0},
      {6, [] { Buy(Kind::kIngredient, 0, 1); }, [] { Buy(Kind::kIngredient, 3, 1); }, 1},
      {7, [] { Decorate("boat", Target(7)); }, [] { Decorate("boat", Target(7) + 1); }, 0},
      {9, [] { Buy(Kind::kAppliance, 0, TopOfAppliance(0) - 1); }, [] { Buy(Kind::kAppliance, 0, TopOfAppliance(0)); },
       TopOfAppliance(0) - 1},
      {11, [] { Global::NoOfCrumpetServed.Set(Target(11) - 1); }, [] { Global::NoOfCrumpetServed.Set(Target(11)); },
       -1},
      {13, [] { Decorate("sandCastle", Target(13) - 1); }, [] { Decorate("sandCastle", Target(13)); }, 0},
      {15, [] { Buy(Kind::kAppliance, 7, TopOfAppliance(7) - 1); }, [] { Buy(Kind::kAppliance, 7, TopOfAppliance(7)); },
       TopOfAppliance(7) - 1},
      {18, [] { Global::NoOfCherryTartServed.Set(Target(18) - 1); },
       [] { Global::NoOfCherryTartServed.Set(Target(18)); }, -1},
  };
  // Nothing is reset between cases, so purchases accumulate. The appliance cases use separate rows
  // (3, 2, 0 and 7), so none of them advances another's row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    c.short_();
    Check();
    EXPECT_FALSE(Mission(c.mission).isUnlocked);
    // With a target of 10, a shortProgress of -1 expects 9; other values are compared as they
    // stand.
    EXPECT_EQ(Mission(c.mission).currentProgress, c.shortProgress < 0 ? Target(c.mission) - 1 : c.shortProgress);
    c.reach();
    Check();
    EXPECT_TRUE(Mission(c.mission).isUnlocked);
    // Holds also for missions that showed 0 just before, whose progress jumps straight to the
    // target.
    EXPECT_EQ(Mission(c.mission).currentProgress, Mission(c.mission).targetProgress);
  }
}

TEST_F(FishAndChipsMissionTest, TheTraysAtTheirTopAndEveryApplianceAtItsTopCompleteTheirMissions) {
  Buy(Kind::kAppliance, 2, TopOfAppliance(2) - 1);
  Check();
  EXPECT_FALSE(Mission(10).isUnlocked);
  // The first pass may already have raised the hint, so it is cleared to make the later check
  // speak for the second pass alone.
  Global::showOnBoardingForMissions.Set(false);
  BuyAllAppliancesToTheTop();
  Check();
  EXPECT_TRUE(Mission(10).isUnlocked);
  EXPECT_TRUE(Mission(17).isUnlocked);
  EXPECT_TRUE(Mission(19).isUnlocked);
  EXPECT_TRUE(Global::showOnBoardingForMissions.Get()) << "the last appliance mission leads to the missions";
  EXPECT_FALSE(Mission(12).isUnlocked) << "the cod run is completed by play only";
}

TEST_F(FishAndChipsMissionTest, EveryExteriorItemFullyUpgradedCompletesTheLast) {
  auto& items = UpgradeManager::exteriorUpgradePerCity.at(kCity).interiorUpgrade;
  for (InteriorUpgrade& item : items) item.upgradeLevel = item.maxUpgradeLevel;
  // One item at 0 leaves the rest at their tops: with five items the pass must give a progress of
  // 4 against a target of 5.
  items.back().upgradeLevel = 0;
  Check();
  EXPECT_FALSE(Mission(20).isUnlocked);
  EXPECT_EQ(Mission(20).targetProgress, static_cast<int>(items.size())) << "the target is the number of items";
  EXPECT_EQ(Mission(20).currentProgress, static_cast<int>(items.size()) - 1);
  items.back().upgradeLevel = items.back().maxUpgradeLevel;
  Check();
  EXPECT_TRUE(Mission(20).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
