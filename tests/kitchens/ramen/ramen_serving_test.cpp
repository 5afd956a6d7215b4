// What a ramen serve shows and counts beyond the plate itself: the customer
// quests the street keeps (its angry customers only), the order icons of the
// batch plates with their toppings, and an icon growing under the item that
// would satisfy it.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/play_reporter.h"
#include "kitchens/ramen/ramen_play_fixture.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_serve_profile.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "quests/custom_quest_manager.h"
#include "quests/daily_quest_manager.h"
#include "shell/connectivity.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

using namespace ramen;
using Q = CustomQuestManager;

class RamenQuests : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Q::ResetForTests();
    VX_Data::SetInt("levelCompletedForQuest", 6);
  }
  void TearDown() override {
    Q::ResetForTests();
    Connectivity::SetReachability(NetworkReachability::NotReachable);
    StreetPlayTest::TearDown();
  }

  // A quick, angry, tipping customer of two items completed by `productId`.
  static void Complete(int productId) {
    platform::Node& node = platform::CreateNode("Reporter");
    PlayReporter& reporter = node.AddComponent<PlayReporter>();
    reporter.profile = &RamenServeProfile();
    ServeReport report;
    report.what = ServeReport::What::kCustomerDone;
    report.kind = RamenServeProfile().For(productId) ? RamenServeProfile().For(productId)
                                                     : RamenServeProfile().Of(ProductKind::dish);
    report.productId = productId;
    report.delay = 1;
    report.angry = true;
    report.tip = 4;
    report.itemsOrdered = 2;
    reporter.Report(report);
  }
};

TEST_F(RamenQuests, OnlyAngryCustomersCountAndByWhatCompletedThem) {
  struct Case {
    int productId;
    bool lessonDone;
    int questCity;  // the city the running quest is for
    int angry, angryHere;
  };
  // A dish counts once the quests are open, the tea only after their lesson
  // too, the shop's goods never; the location counter only for this city.
  const Case cases[] = {
      {kNo, false, kCity, 1, 1},         {kNo, true, kCity, 1, 1}, {kNo, true, 5, 1, 0},
      {kKt, false, kCity, 0, 0},         {kKt, true, kCity, 1, 1}, {kChocolateSticks, true, kCity, 0, 0},
      {kKitsuneMask, true, kCity, 0, 0},
  };
  for (const Case& c : cases) {
    Q::ResetForTests();
    Q::isEligibleForQuest.Set(true);
    Global::IsQuestActivatedOnBoardingDone.Set(c.lessonDone);
    Global::cityID = kCity;
    Q::specificQuestLocation.assign(Q::specificQuestLocation.size(), c.questCity);
    Global::specificQuestLocationIndex = 0;
    Complete(c.productId);
    const std::string what = std::to_string(c.productId) + (c.lessonDone ? " after the lesson" : " before it") +
                             " for city " + std::to_string(c.questCity);
    EXPECT_EQ(Q::totalNoOfAngryCustServed, c.angry) << what;
    EXPECT_EQ(Q::totalNoOfAngryCustServedInLoc, c.angryHere) << what;
    // The street keeps none of the other customer quests.
    EXPECT_EQ(Q::totalCustServed, 0) << what;
    EXPECT_EQ(Q::servedWithin3Sec, 0) << what;
    EXPECT_EQ(Q::served2orMoreOrder, 0) << what;
    EXPECT_EQ(Q::noOfCustGaveTips, 0) << what;
  }
}

// The tea by itself is no drink for the timed quests; the tea on gyoza is.
TEST_F(RamenQuests, TheTeaAloneCountsNoQuestDrink) {
  Q::isEligibleForQuest.Set(true);
  Global::IsQuestActivatedOnBoardingDone.Set(true);
  platform::Node& node = platform::CreateNode("Reporter");
  PlayReporter& reporter = node.AddComponent<PlayReporter>();
  reporter.profile = &RamenServeProfile();
  ServeReport tea;
  tea.what = ServeReport::What::kItem;
  tea.kind = RamenServeProfile().For(kKt);
  tea.productId = kKt;
  reporter.Report(tea);
  EXPECT_EQ(Q::totalDrinksServed, 0);
  ServeReport plate = tea;
  plate.kind = RamenServeProfile().Of(ProductKind::dish);
  plate.productId = kKtGy;
  reporter.Report(plate);
  EXPECT_EQ(Q::totalDrinksServed, 1);
}

// The shop's goods are handed over without a word to the daily quests; a
// dish served beside them counts for the dishes quest as everywhere.
TEST_F(RamenQuests, TheShopsGoodsFeedNoDailyQuest) {
  VX_Data::SetInt(std::string(DailyQuestManager::kEligibleKey), 1);
  Global::isDailyQuestGeneralOnBoardingDone.Set(true);
  DailyQuest dishes;
  dishes.mDailyQuestType = QuestType::Dishes;
  dishes.m_iTarget = 10;
  dishes.m_iQuestID = 1;
  dishes.m_bIsLocked = false;
  DailyQuestManager::list_DailyQuest = {dishes};
  platform::Node& node = platform::CreateNode("Reporter");
  PlayReporter& reporter = node.AddComponent<PlayReporter>();
  reporter.profile = &RamenServeProfile();
  const auto hand = [&](int productId) {
    ServeReport item;
    item.what = ServeReport::What::kItem;
    item.kind = RamenServeProfile().For(productId) ? RamenServeProfile().For(productId)
                                                   : RamenServeProfile().Of(ProductKind::dish);
    item.productId = productId;
    reporter.Report(item);
  };
  for (int goods : {kChocolateSticks, kKitsuneMask, kKawaiiPlushies, kJapaneseFan}) hand(goods);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_iProgression, 0);
  hand(kNo);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest[0].m_iProgression, 1);
  DailyQuestManager::list_DailyQuest.clear();
}

TEST_F(RamenPlayTest, TheBatchPlatesOrderedShowTheirToppings) {
  PlayLevel(27, "690|691|680");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  struct Case {
    const char* icon;
    int topping;
    bool shown;
  };
  // The gyoza ordered alone shows no tea beside it.
  for (const Case& c : {Case{"690", kNori, true}, Case{"691", kKombuchaTea, true}, Case{"680", kKombuchaTea, false}}) {
    SCOPED_TRACE(c.icon);
    platform::Node* icon = customer->Find(c.icon);
    ASSERT_TRUE(icon) << "no such order in the bubble";
    platform::Node* layer = icon->Find("Layer" + std::to_string(c.topping));
    ASSERT_EQ(layer != nullptr, c.shown);
    if (!layer) continue;
    const auto* picture = layer->GetComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_GT(picture->sortingOrder, icon->GetComponent<platform::SpriteRenderer>()->sortingOrder)
        << "the topping is drawn behind its plate";
  }
}

// The plushies' first small look rests larger in the bubble; carried over
// their customer they grow by the kitchen's allowance at most and come back
// to that size, not to the later toys'.
TEST_F(RamenPlayTest, PlushiesCarriedOverTheirCustomerGrowAndComeBackToTheirSize) {
  PlayLevel(3, "702");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  driver.Wait(1);
  platform::Node* icon = customer->Find("702");
  ASSERT_TRUE(icon);
  const float resting = icon->LocalScale().x;
  float biggest = 0;
  CarryPast(Kitchen().Merch("KawaiiPlushies_", kKawaiiRow), customer->name,
            [&] { biggest = std::max(biggest, icon->LocalScale().x); });
  EXPECT_GT(biggest, resting) << "the icon did not show the plushies would be taken";
  EXPECT_LE(biggest, resting + Kitchen().maxScaledSizeOfDeliveryItem + 1e-4f);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, resting);
  EXPECT_TRUE(StillOrdering(*customer));
}

TEST_F(RamenPlayTest, ATrayCarriedOverItsCustomerGrowsItsIconALittle) {
  PlayLevel(3, "676");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Kitchen().Side("Onigiri_", kOnigiri), "Side Plate 0");
  ExpectTheIconGrowsALittleAndGoesBack("Side Plate 0", *customer);
}

}  // namespace
}  // namespace kalvette::testing
