// What a served customer adds to the timed quests, by what completed the
// order: the diner's plates count their quick and angry customers even before
// the quests' lesson, its juice and pancakes only after it; the space street
// raises no timed-quest counter at all.

#include <gtest/gtest.h>

#include "kitchen/play_reporter.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_serve_profile.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_serve_profile.h"
#include "kitchens/street_play_fixture.h"
#include "platform/world.h"
#include "quests/custom_quest_manager.h"
#include "shell/connectivity.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

class ServedQuests : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    CustomQuestManager::ResetForTests();
    CustomQuestManager::isEligibleForQuest.Set(true);
    VX_Data::SetInt("levelCompletedForQuest", 6);
  }
  void TearDown() override {
    CustomQuestManager::ResetForTests();
    Connectivity::SetReachability(NetworkReachability::NotReachable);
    StreetPlayTest::TearDown();
  }

  // A quick, angry customer completed by `productId`.
  static void Complete(const ServeProfile& profile, int productId) {
    platform::Node& node = platform::CreateNode("Reporter");
    PlayReporter& reporter = node.AddComponent<PlayReporter>();
    reporter.profile = &profile;
    ServeReport report;
    report.what = ServeReport::What::kCustomerDone;
    // A plate is matched as the street's dish, whatever its id.
    report.kind = profile.For(productId) ? profile.For(productId) : profile.Of(ProductKind::dish);
    report.productId = productId;
    report.delay = 1;
    report.angry = true;
    report.tip = 4;
    report.itemsOrdered = 1;
    reporter.Report(report);
  }
  using Q = CustomQuestManager;
};

TEST_F(ServedQuests, TheDinersPlatesCountQuickAndAngryCustomersBeforeTheQuestsLesson) {
  using Ids = BreakfastProductIds;
  struct Case {
    int productId;
    bool lessonDone;
    int quick, angry, customers;
  };
  const Case cases[] = {
      {Ids::EFt, false, 1, 1, 0},         {Ids::orangeJuice, false, 0, 0, 0}, {Ids::pancake, false, 0, 0, 0},
      {Ids::EFt, true, 1, 1, 1},          {Ids::orangeJuice, true, 1, 1, 1},  {Ids::pancake, true, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CustomQuestManager::ResetForTests();
    CustomQuestManager::isEligibleForQuest.Set(true);
    Global::IsQuestActivatedOnBoardingDone.Set(c.lessonDone);
    Complete(BreakfastServeProfile(), c.productId);
    const std::string what = std::to_string(c.productId) + (c.lessonDone ? " after the lesson" : " before it");
    EXPECT_EQ(Q::servedWithin3Sec, c.quick) << what;
    EXPECT_EQ(Q::totalNoOfAngryCustServed, c.angry) << what;
    EXPECT_EQ(Q::totalCustServed, c.customers) << what;
  }
}

TEST_F(ServedQuests, TheSpaceStreetRaisesNoTimedQuestCounter) {
  Global::IsQuestActivatedOnBoardingDone.Set(true);
  for (int id : {SpaceProductIds::Ss, SpaceProductIds::neutronZing, SpaceProductIds::spaceKabab}) {
    Complete(SpaceServeProfile(), id);
    EXPECT_EQ(Q::totalCustServed, 0) << id;
    EXPECT_EQ(Q::servedWithin3Sec, 0) << id;
    EXPECT_EQ(Q::totalNoOfAngryCustServed, 0) << id;
    EXPECT_EQ(Q::noOfCustGaveTips, 0) << id;
  }
  // The same serve in the diner counts, so the switch is the street's own.
  Complete(BreakfastServeProfile(), BreakfastProductIds::orangeJuice);
  EXPECT_EQ(Q::totalCustServed, 1);
}

}  // namespace
}  // namespace kalvette::testing
