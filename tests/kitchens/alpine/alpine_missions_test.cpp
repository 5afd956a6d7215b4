// The Alpine street's missions, each brought one step short of its target and
// then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, the flags by what the kitchen raises.

#include <functional>

#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_rows.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "missions/shared_checks.h"
#include "shell/localization.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {
using namespace alpine;

class AlpineMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 18)) << "the street's missions were not loaded";
  }

  // Every row of a kind bought to its own top level.
  template <typename Row>
  static void BuyAllToTop(Kind kind, const std::vector<Row>* rows) {
    ASSERT_TRUE(rows);
    for (std::size_t row = 0; row < rows->size(); ++row) Buy(kind, static_cast<int>(row), (*rows)[row].maxUpgradeLevel);
  }
  // Levels won with a star and every customer served, as the result screen sees them.
  static void WinServingEveryone(int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level) {
      Global::totalNoOfCustomers = 10;
      Global::noOfCustomersServedInCurrentLevel = 10;
      SharedChecks::AtLevelResult(kCity, level, 3);
    }
  }
};

using Case = MissionCase;

TEST_F(AlpineMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  const Case cases[] = {
      {1, [] { Global::NoOfPotSServed.Set(49); }, [] { Global::NoOfPotSServed.Set(50); }},
      {2, [] { Buy(Kind::kAppliance, kBratwurstPans, 1); }, [] { Buy(Kind::kAppliance, kBratwurstPans, 2); }},
      {3, [] { Buy(Kind::kAppliance, kPotatoOven, 1); }, [] { Buy(Kind::kAppliance, kPotatoOven, 2); }},
      {4, [] { Buy(Kind::kAppliance, kSlabs, 1); }, [] { Buy(Kind::kAppliance, kSlabs, 2); }},
      {5, [] { Buy(Kind::kAppliance, kRostiPans, 1); }, [] { Buy(Kind::kAppliance, kRostiPans, 2); }},
      {6,
       [] {
         for (int item = 0; item < 11; ++item) Decorate(item, 1);
       },
       [] { Decorate(11, 1); }},
      // The run of levels won serving everyone needs five different levels,
      // whatever target the document shows.
      {7, [] { WinServingEveryone(1, 4); }, [] { WinServingEveryone(5, 5); }},
      // The big decorations are the wood pile (2) and the sled (7) among others.
      {8,
       [] {
         Decorate(2, 3);
         Decorate(7, 2);
       },
       [] { Decorate(7, 3); }},
      {9, [] {}, [] { Global::isCollectTipFromEveryCustomerInAlpine = true; }},
      {10, [] { Buy(Kind::kAppliance, kPotatoOven, 2); }, [] { Buy(Kind::kAppliance, kPotatoOven, 3); }},
      // The kitchen asks for the potato rush only once it has counted three in the window.
      {11, [] {}, [] { MissionSystemManager::CheckTimedServe("Serve3PotSIn5Seconds"); }},
      {12, [] { Buy(Kind::kAppliance, kBratwurstPans, 2); }, [] { Buy(Kind::kAppliance, kBratwurstPans, 3); }},
      {13, [] { Buy(Kind::kAppliance, kRostiPans, 2); }, [] { Buy(Kind::kAppliance, kRostiPans, 3); }},
      {14, [] { ThreeStarsFirst(9); }, [] { ThreeStarsFirst(10); }},
      {15, [] { Global::NoOfBlackForestCakeServed.Set(39); }, [] { Global::NoOfBlackForestCakeServed.Set(40); }},
      {16,
       [] {
         Global::NoOfCustomersServedIn7SecondsAlpine.Set(3);
         MissionSystemManager::CheckTimedServe("Serve4ClientsIn7SecondsInAlpine");
       },
       [] {
         Global::NoOfCustomersServedIn7SecondsAlpine.Set(4);
         MissionSystemManager::CheckTimedServe("Serve4ClientsIn7SecondsInAlpine");
       }},
      {17,
       [] {
         for (int item = 0; item < 12; ++item) Decorate(item, 3);
         Decorate(11, 2);
       },
       [] { Decorate(11, 3); }},
      {18,
       [] {
         BuyAllToTop(Kind::kAppliance, mission_rows::Appliances(kCity));
         BuyAllToTop(Kind::kIngredient, mission_rows::Ingredients(kCity));
         BuyAllToTop(Kind::kProduct, mission_rows::Products(kCity));
         Buy(Kind::kAppliance, kSlabs, 2);
       },
       [] { Buy(Kind::kAppliance, kSlabs, 3); }},
      {19, [] { ThreeStarsFirst(24); }, [] { ThreeStarsFirst(25); }},
  };
  ExpectEachCompletesAtItsTarget(cases);
}

// The top-kitchen mission asks for every row at its top: a document target
// below the number of rows is only what its progress is shown against.
TEST_F(AlpineMissionTest, TopKitchenWaitsForEveryRowWhateverTheTarget) {
  NewMissionManager::Find(kCity, 17)->targetProgress = 2;
  BuyAllToTop(Kind::kAppliance, mission_rows::Appliances(kCity));
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(18).isUnlocked);
  EXPECT_GE(Mission(18).currentProgress, 2);
  BuyAllToTop(Kind::kIngredient, mission_rows::Ingredients(kCity));
  BuyAllToTop(Kind::kProduct, mission_rows::Products(kCity));
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(Mission(18).isUnlocked);
}

// A customer lost ends the run: four levels won before it do not count.
TEST_F(AlpineMissionTest, ALostCustomerStartsTheRunAgain) {
  WinServingEveryone(1, 4);
  Global::totalNoOfCustomers = 10;
  Global::noOfCustomersServedInCurrentLevel = 9;
  SharedChecks::AtLevelResult(kCity, 5, 1);
  WinServingEveryone(6, 9);
  EXPECT_FALSE(Mission(7).isUnlocked);
  WinServingEveryone(10, 10);
  EXPECT_TRUE(Mission(7).isUnlocked);
}

// The run mission asks, in every language, for the five levels its check counts.
TEST_F(AlpineMissionTest, TheRunMissionAsksForTheFiveLevelsItCounts) {
  EXPECT_EQ(Mission(7).targetProgress, 5);
  for (const char* language : {"English", "German", "Russian", "Japanese", "Chinese"}) {
    Localization::SetLanguage(language);
    NewMissionManager::LocalizeTexts(kCity);
    EXPECT_NE(Mission(7).description.find('5'), std::string::npos) << language << ": " << Mission(7).description;
    EXPECT_EQ(Mission(7).description.find('3'), std::string::npos) << language << ": " << Mission(7).description;
  }
  Localization::SetLanguage("English");
  WinServingEveryone(1, 3);
  EXPECT_EQ(Mission(7).currentProgress, 3);
  EXPECT_FALSE(Mission(7).isUnlocked);
}

// Only the big decorations count for their mission: two small ones at the top do not.
TEST_F(AlpineMissionTest, SmallDecorationsAtTheTopDoNotMeetTheBigDecorationsMission) {
  Decorate(0, 3);
  Decorate(1, 3);
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(8).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
