// The bubble tea street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, the steady hand and the tea rush by the
// checks the kitchen runs.

#include <functional>

#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {
using K = BubbleTeaKitchenManager;
constexpr int kCity = BubbleTeaStreet::kCity;
// Decoration items are numbered from 0, so the loop in case 20 covers items 0 to 10.
constexpr int kDecorations = 11;

// Joins the street play fixture with the mission steps for kCity. SetUp loads the data and picks
// the street before a case can buy or count anything.
class BubbleTeaMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  void SetUp() override {
    // GoogleTest calls only this override, so the base fixture has to be set up by hand, and
    // first.
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    // A fatal failure in SetUp keeps the test body from running, so missing missions show up here
    // and not as twenty failing cases.
    ASSERT_TRUE(NewMissionManager::Find(kCity, 19)) << "the street's missions were not loaded";
  }

  // The rush's window closes with so many teas served in it.
  static void RushCloses(int teas) {
    // The count is written straight to the global, with no tea played, and must be in place before
    // the check is called. In case 5 a window of 2 teas leaves the mission open and one of 3
    // completes it.
    Global::noOfServe3BubbleTeasIn5Seconds = teas;
    MissionSystemManager::CheckTimedServe("Serve3BubbleTeasOfAnyFlavourIn5Seconds");
  }
};

using Case = MissionCase;

TEST_F(BubbleTeaMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  // Each row holds a mission number, the steps that stop short of the target and the step that
  // reaches it. The lambdas capture nothing, so they can call only static helpers such as
  // RushCloses. An empty first lambda means a single step is the whole mission.
  const Case cases[] = {
      // The cream and the garnish are not flavours.
      {1,
       [] {
         Buy(Kind::kIngredient, K::whippedCreamRow, 1);
         Buy(Kind::kIngredient, K::fruitGarnishRow, 1);
       },
       [] { Buy(Kind::kIngredient, K::limeMatchaRow, 1); }},
      // The steamer's third portion in one press.
      {2, [] {}, [] { MissionSystemManager::CheckTimedServe("BobaWithoutTakingFinger"); }},
      {3, [] { Buy(Kind::kAppliance, K::glassesRow, 1); }, [] { Buy(Kind::kAppliance, K::tableTopRow, 1); }},
      {4, [] {}, [] { Buy(Kind::kAppliance, K::steamerRow, 1); }},
      {5, [] { RushCloses(2); }, [] { RushCloses(3); }},
      {6, [] {}, [] { Buy(Kind::kAppliance, K::blendersRow, 1); }},
      {7, [] { Global::NoOfBubbleTeaServed.Set(59); }, [] { Global::NoOfBubbleTeaServed.Set(60); }},
      {8, [] {}, [] { Buy(Kind::kAppliance, K::pretzelOvenRow, 1); }},
      {9,
       [] {
         Buy(Kind::kIngredient, K::taroLavenderRow, 1);
         Buy(Kind::kIngredient, K::coconutVanillaRow, 1);
       },
       [] { Buy(Kind::kIngredient, K::mangoPassionFruitRow, 1); }},
      {10,
       [] {
         // Items 0 to 4 make five decorations, and item 5 is the sixth that completes the mission.
         for (int item = 0; item < 5; ++item) Decorate(item, 1);
       },
       [] { Decorate(5, 1); }},
      {11, [] {}, [] { Buy(Kind::kIngredient, K::whippedCreamRow, 2); }},
      {12, [] {}, [] { Buy(Kind::kIngredient, K::fruitGarnishRow, 2); }},
      {13, [] { Buy(Kind::kAppliance, K::blendersRow, 2); }, [] { Buy(Kind::kAppliance, K::blendersRow, 3); }},
      {14,
       [] {
         for (int row : {K::limeMatchaRow, K::taroLavenderRow, K::coconutVanillaRow, K::mangoPassionFruitRow,
                         K::blueberryBlackberryRow})
           Buy(Kind::kIngredient, row, 3);
         // This is the one row of the seven bought here that stays below level 3, so raising it is
         // the deciding step. The fruit garnish is not bought in this case.
         Buy(Kind::kIngredient, K::strawberryRaspberryRow, 2);
         Buy(Kind::kIngredient, K::whippedCreamRow, 3);
       },
       [] { Buy(Kind::kIngredient, K::strawberryRaspberryRow, 3); }},
      {15, [] { Buy(Kind::kAppliance, K::pretzelOvenRow, 2); }, [] { Buy(Kind::kAppliance, K::pretzelOvenRow, 3); }},
      {16, [] { Global::NoOfBubbleTeaServed.Set(249); }, [] { Global::NoOfBubbleTeaServed.Set(250); }},
      {17, [] { Buy(Kind::kProduct, K::pretzelRow, 1); }, [] { Buy(Kind::kProduct, K::pretzelRow, 2); }},
      {18, [] { Global::NoOfBubbleTeaFortuneCookiesServed.Set(39); },
       [] { Global::NoOfBubbleTeaFortuneCookiesServed.Set(40); }},
      {19,
       [] {
         Buy(Kind::kAppliance, K::tableTopRow, 3);
         Buy(Kind::kAppliance, K::steamerRow, 3);
         Buy(Kind::kAppliance, K::glassesRow, 2);
       },
       [] { Buy(Kind::kAppliance, K::glassesRow, 3); }},
      {20,
       [] {
         for (int item = 0; item < kDecorations; ++item) Decorate(item, 3);
         // This must follow the loop, which would otherwise put item 0 back at 3. Ten items then
         // stand at 3 and one at 2.
         Decorate(0, 2);
       },
       [] { Decorate(0, 3); }},
  };
  ExpectEachCompletesAtItsTarget(cases);
}

}  // namespace
}  // namespace kalvette::testing
