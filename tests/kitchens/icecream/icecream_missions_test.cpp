// The ice cream street's missions, each brought one step short of its target
// and then completed: the upgrade missions by rows the player has bought, the
// counted ones by their counters, the two rushes by the checks the kitchen
// runs as their windows close.

#include <functional>

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_rushes.h"
#include "kitchens/icecream/icecream_street.h"
#include "kitchens/street_missions_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {
using namespace icecream;
// Runs a table of cases, each a mission number with two steps: the first leaves the mission just
// short, the second completes it. The fixture readies the street and its missions, and the shared
// helper at the end takes the whole table. Steps set counters, buy upgrade rows, raise decorations
// or run a rush's closing check directly. Targets are written out as numbers, so a changed target
// in the balance document has to be matched here.
constexpr int kCity = IcecreamStreet::kCity;

class IcecreamMissionTest : public StreetPlayTest, public StreetMissionSteps<kCity> {
 protected:
  // A fatal failure in here keeps the test body from running, so the cases never start on a street
  // that is only half set up.
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = kCity;
    // The index counts from 0, so 23 is mission 24, the highest number in the case table.
    ASSERT_TRUE(NewMissionManager::Find(kCity, 23)) << "the street's missions were not loaded";
  }

  // Covers all twelve decorations, indices 0 to 11, which missions 11 and 24 depend on.
  static void DecorateAll(int level) {
    for (int item = 0; item < 12; ++item) Decorate(item, level);
  }

  // The rushes as their windows close, with so many served in the window.
  static void FlavoursWindowCloses(int flavours) {
    // The count has to be in place before the check runs, and both must use the same shared rushes
    // object. This replaces serving the cones and waiting out the ten seconds.
    IcecreamRushes::Of().icecreamFlavoursListCounter = flavours;
    IcecreamRushes::Of().ServeAllYourFlavoursOfIceCreamIn10Seconds();
  }
  static void SmoothieWindowCloses(int smoothies) {
    IcecreamRushes::Of().smoothiesInWindow = smoothies;
    IcecreamRushes::Of().Serve3SmoothiesIn15Sec();
  }
};

using Case = MissionCase;

TEST_F(IcecreamMissionTest, EveryMissionCompletesAtItsTargetAndNotBefore) {
  // Counters are set to absolute values, not added to, so missions that share one, such as 3 at 40
  // and 16 at 120 smoothies, do not depend on what an earlier case left in it.
  const Case cases[] = {
      {1, [] { Global::NoOfCandyFlossIceCreamServed.Set(29); }, [] { Global::NoOfCandyFlossIceCreamServed.Set(30); }},
      {2, [] { Buy(Kind::kAppliance, makersRow, 1); }, [] { Buy(Kind::kAppliance, makersRow, 2); }},
      {3, [] { Global::NoOfIceCreamSmoothiesServed.Set(39); }, [] { Global::NoOfIceCreamSmoothiesServed.Set(40); }},
      {4, [] { Buy(Kind::kAppliance, flossMakerRow, 1); }, [] { Buy(Kind::kAppliance, flossMakerRow, 2); }},
      {5, [] { Global::NoOfIceCreamsSmoothieInTheRecycleBin.Set(4); },
       [] { Global::NoOfIceCreamsSmoothieInTheRecycleBin.Set(5); }},
      // Toppings are not flavours.
      {6,
       [] {
         // Four rows are bought but only lavender and raspberry are flavours; if the cone or the
         // sour patch counted, the mission would complete a step early.
         Buy(Kind::kIngredient, lavenderRow, 1);
         Buy(Kind::kIngredient, raspberryRow, 1);
         Buy(Kind::kIngredient, coneRow, 1);
         Buy(Kind::kIngredient, sourPatchRow, 1);
       },
       [] { Buy(Kind::kIngredient, caramelRow, 1); }},
      {7, [] { Global::NoOfCandyFlossIceCreamServed.Set(79); }, [] { Global::NoOfCandyFlossIceCreamServed.Set(80); }},
      {8, [] { FlavoursWindowCloses(kMakers - 1); }, [] { FlavoursWindowCloses(kMakers); }},
      {9, [] {}, [] { Buy(Kind::kAppliance, makersRow, 3); }},
      {10, [] {}, [] { Buy(Kind::kAppliance, flossMakerRow, 3); }},
      {11,
       [] {
         // Indices 0 to 10 make eleven of the twelve decorations, so index 11 is the last one
         // needed.
         for (int item = 0; item < 11; ++item) Decorate(item, 1);
       },
       [] { Decorate(11, 1); }},
      {12, [] { Global::NoOfIceCreamsServedInIceCreamStreet.Set(149); },
       [] { Global::NoOfIceCreamsServedInIceCreamStreet.Set(150); }},
      {13,
       [] {
         // High levels do not make up for a missing flavour: these rows at level 3 leave the
         // mission open, and matcha at level 1 completes it.
         Buy(Kind::kIngredient, lavenderRow, 3);
         Buy(Kind::kIngredient, raspberryRow, 3);
         Buy(Kind::kIngredient, coneRow, 3);
       },
       [] { Buy(Kind::kIngredient, matchaRow, 1); }},
      {14,
       [] {
         // Three products are bought, yet only two are smoothies; the cake pop must not count as
         // the third.
         Buy(Kind::kProduct, spearmintRow, 1);
         Buy(Kind::kProduct, roseRow, 1);
         Buy(Kind::kProduct, cakePopRow, 1);
       },
       [] { Buy(Kind::kProduct, forestBerryRow, 1); }},
      // Three of the five big ones at the top; the others count for nothing.
      {15,
       [] {
         // Items 0 and 3 are two of the big ones. Items 1 and 2 stand at the top level as well
         // without counting, so item 10 is the third.
         Decorate(0, 3);
         Decorate(3, 3);
         Decorate(1, 3);
         Decorate(2, 3);
       },
       [] { Decorate(10, 3); }},
      {16, [] { Global::NoOfIceCreamSmoothiesServed.Set(119); }, [] { Global::NoOfIceCreamSmoothiesServed.Set(120); }},
      {17, [] { Global::NoOfIceCreamsServedInIceCreamStreet.Set(399); },
       [] { Global::NoOfIceCreamsServedInIceCreamStreet.Set(400); }},
      {18,
       [] {
         // Each smoothie has to reach level 3 by itself, and forest berry at 2 is enough to hold
         // the mission back.
         Buy(Kind::kProduct, spearmintRow, 3);
         Buy(Kind::kProduct, roseRow, 3);
         Buy(Kind::kProduct, forestBerryRow, 2);
       },
       [] { Buy(Kind::kProduct, forestBerryRow, 3); }},
      {19, [] { Buy(Kind::kAppliance, smoothieMachineRow, 2); }, [] { Buy(Kind::kAppliance, smoothieMachineRow, 3); }},
      // The balloons mission looks at the decoration in the eighth place.
      {20, [] { Decorate(7, 1); }, [] { Decorate(7, 2); }},
      {21, [] { SmoothieWindowCloses(2); }, [] { SmoothieWindowCloses(3); }},
      {22, [] { Global::NoOfIceCreamsCandyPopsServed.Set(39); }, [] { Global::NoOfIceCreamsCandyPopsServed.Set(40); }},
      {23, [] { Buy(Kind::kAppliance, fridgeRow, 2); }, [] { Buy(Kind::kAppliance, fridgeRow, 3); }},
      {24,
       [] {
         // The order matters: raising all of them after item 1 was set to 2 would put it back at 3
         // and leave nothing short of the target.
         DecorateAll(3);
         Decorate(1, 2);
       },
       [] { Decorate(1, 3); }},
  };
  ExpectEachCompletesAtItsTarget(cases);
}

}  // namespace
}  // namespace kalvette::testing
