// The ramen street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought,
// the counted ones by their counters, the three-star ones by won levels.

#include <functional>

#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {
constexpr int kCity = ramen::kCity;

class RamenMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::isCollectTipFromEveryCustomerInRamenStreet = false;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }
};

using Case = MissionCase;

TEST_F(RamenMissionTest, EveryCountedMissionCompletesAtItsTargetAndNotBefore) {
  const int appliances = 7;
  const int decorations = 11;
  const Case cases[] = {
      // Mission 1 only completes; its progress stays as stored. Mission 3, on
      // the same row, shows the level at once.
      {1, [] {}, [] { Buy(Kind::kAppliance, ramen::kNoodlePans, 1); }, 0},
      {3, [] {}, [] { Buy(Kind::kAppliance, ramen::kNoodlePans, 2); }, 1},
      {4, [] {}, [] { Buy(Kind::kAppliance, ramen::kKombuchaTaps, 1); }, 0},
      {5, [] { Global::NoOfKobuchaTeaServed.Set(49); }, [] { Global::NoOfKobuchaTeaServed.Set(50); }, 49},
      {6, [] {}, [] { Buy(Kind::kAppliance, ramen::kKombuchaTaps, 2); }, 1},
      {7, [] { Buy(Kind::kAppliance, ramen::kBrothPot, 1); }, [] { Buy(Kind::kAppliance, ramen::kBrothPot, 2); }, 1},
      {8, [] { Global::NoOfRamenServed.Set(149); }, [] { Global::NoOfRamenServed.Set(150); }, 149},
      {9, [] { Decorate(2, 1); }, [] { Decorate(2, 2); }, 1},
      {10, [] { Buy(Kind::kIngredient, 3, 1); }, [] { Buy(Kind::kIngredient, 3, 2); }, 1},
      {12, [] { Buy(Kind::kAppliance, ramen::kGyozaOven, 1); }, [] { Buy(Kind::kAppliance, ramen::kGyozaOven, 2); }, 1},
      {14, [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet.Set(4); },
       [] { Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet.Set(5); }, 4},
      {15,
       [] {
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, ramen::kTakoyakiMaker, 0);
       },
       [] { Buy(Kind::kAppliance, ramen::kTakoyakiMaker, 1); }, appliances - 1},
      {16,
       [] {
         DecorateFirst(3, 1);
         Decorate(4, 1);
         Decorate(5, 1);
       },
       [] { Decorate(6, 1); }, 5},
      // Three stars on level 11 count for neither three-star mission's first levels.
      {17,
       [] {
         for (int l = 0; l < 9; ++l) ThreeStarsAt(l);
         ThreeStarsAt(11);
       },
       [] { ThreeStarsAt(9); }, 9},
      {18, [] { DecorateFirst(decorations - 1, 3); }, [] { Decorate(decorations - 1, 3); }, decorations - 1},
      {19,
       [] {
         BuyAll(Kind::kAppliance, 3);
         Buy(Kind::kAppliance, ramen::kTakoyakiMaker, 2);
       },
       [] { Buy(Kind::kAppliance, ramen::kTakoyakiMaker, 3); }, appliances - 1},
      {20,
       [] {
         for (int l = 0; l < 24; ++l) ThreeStarsAt(l);
       },
       [] { ThreeStarsAt(24); }, 24},
  };
  ExpectEachCompletesAtItsTarget(cases);
  EXPECT_EQ(Mission(15).targetProgress, appliances);
  EXPECT_EQ(Mission(19).targetProgress, appliances);
  EXPECT_EQ(Mission(18).targetProgress, decorations);
}

TEST_F(RamenMissionTest, TheTipFlagCompletesItsMissionAndTheBurstsHaveNoRow) {
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(2).isUnlocked);
  Global::isCollectTipFromEveryCustomerInRamenStreet = true;
  Global::noOfCustomerServerdInRamenStreetIn8Secs.Set(9);
  Global::noOframenGyozaServe3In6Seconds = 9;
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(Mission(2).isUnlocked);
  // The bursts are judged when their windows close, never by a pass.
  EXPECT_FALSE(Mission(11).isUnlocked);
  EXPECT_FALSE(Mission(13).isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
