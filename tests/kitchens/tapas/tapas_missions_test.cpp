// The tapas street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought,
// the counted ones by their counters, the three-star ones by won levels.

#include <functional>

#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_rows.h"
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
using namespace tapas;

class TapasMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    Global::isCollectTipFromEveryCustomerInTapas = false;
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }
};

using Case = MissionCase;

TEST_F(TapasMissionTest, EveryCountedMissionCompletesAtItsTargetAndNotBefore) {
  const int appliances = 12;
  const int decorations = 11;
  const auto noLoss = [](int n) { return [n] { Global::noOfLevelsClearedWithoutLosingCustomerTapas.Set(n); }; };
  const Case cases[] = {
      // The first three only complete; their progress stays as stored.
      {1, [] {}, [] { Buy(Kind::kAppliance, kCalamariPans, 2); }, 0},
      {2, [] {}, [] { Buy(Kind::kAppliance, kCucumberDispenser, 2); }, 0},
      {3, [] {}, [] { Buy(Kind::kIngredient, RowOf(kMarinatedOlive), 2); }, 0},
      {4, [] { Global::NoOfCucumberFrescaServed.Set(49); }, [] { Global::NoOfCucumberFrescaServed.Set(50); }, 49},
      {5, noLoss(2), noLoss(3), 2},
      {6,
       [] {
         BuyAll(Kind::kAppliance, 1);
         Buy(Kind::kAppliance, kCroquetteFryer, 0);
       },
       [] { Buy(Kind::kAppliance, kCroquetteFryer, 1); }, appliances - 1},
      {7, [] { Buy(Kind::kIngredient, RowOf(kPatatasBravas), 1); },
       [] { Buy(Kind::kIngredient, RowOf(kPatatasBravas), 2); }, 1},
      {8, noLoss(7), noLoss(8), 7},
      {9, [] {}, [] { Buy(Kind::kAppliance, kPineappleDispenser, 2); }, 1},
      {11, [] {}, [] { Buy(Kind::kAppliance, kTamarindDispenser, 2); }, 1},
      // The olives' top level, whatever the document's target.
      {14, [] {}, [] { Buy(Kind::kIngredient, RowOf(kMarinatedOlive), 3); }, 2},
      {15, [] { Buy(Kind::kIngredient, RowOf(kLemonSlice), 1); }, [] { Buy(Kind::kIngredient, RowOf(kLemonSlice), 2); },
       1},
      {16, [] { Buy(Kind::kIngredient, RowOf(kChilliAioli), 1); },
       [] { Buy(Kind::kIngredient, RowOf(kChilliAioli), 2); }, 1},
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
         Buy(Kind::kAppliance, kCroquetteFryer, 2);
       },
       [] { Buy(Kind::kAppliance, kCroquetteFryer, 3); }, appliances - 1},
      {20,
       [] {
         for (int l = 0; l < 24; ++l) ThreeStarsAt(l);
       },
       [] { ThreeStarsAt(24); }, 24},
  };
  ExpectEachCompletesAtItsTarget(cases);
  EXPECT_EQ(Mission(6).targetProgress, appliances);
  EXPECT_EQ(Mission(19).targetProgress, appliances);
  EXPECT_EQ(Mission(18).targetProgress, decorations);
}

TEST_F(TapasMissionTest, TheTipFlagCompletesItsMissionAndTheBurstsHaveNoRow) {
  MissionSystemManager::CheckMissions();
  EXPECT_FALSE(Mission(10).isUnlocked);
  Global::isCollectTipFromEveryCustomerInTapas = true;
  TapasKitchenManager::customersIn8Seconds = 9;
  TapasKitchenManager::bechamelCroquettesIn5Seconds = 9;
  MissionSystemManager::CheckMissions();
  EXPECT_TRUE(Mission(10).isUnlocked);
  // The bursts are judged when their windows close, never by a pass.
  EXPECT_FALSE(Mission(12).isUnlocked);
  EXPECT_FALSE(Mission(13).isUnlocked);
  TapasKitchenManager::customersIn8Seconds = 0;
  TapasKitchenManager::bechamelCroquettesIn5Seconds = 0;
}

}  // namespace
}  // namespace kalvette::testing
