// The bakery in the celebrity-chef event: its first two orders are taught by
// the street's own cake lessons on the event's flags, the next customer
// teaches hearts and lives, and the kitchen offers what the event level's
// reference level reaches, whatever the player owns, and stores nothing.

#include <gtest/gtest.h>

#include <vector>

#include "customers/customer_handler.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/bakery/bakery_play_fixture.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/world.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/guide_picture.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class BakeryEventTest : public BakeryPlayTest {
 protected:
  void SetUp() override {
    BakeryPlayTest::SetUp();
    PlayMode::Enter(PlayModeKind::kCelebrityChef);
  }
  void TearDown() override {
    PlayMode::Enter(PlayModeKind::kCity);
    Global::disableTapForQuillo = false;
    BakeryPlayTest::TearDown();
  }
  // The event's own level `level`, with its customers as shipped (the kitchen
  // reads the level's record as it is set up).
  void PlayEventLevel(int level, bool ownsWaffles = true) {
    Global::QuilloEventLevelNo.Set(level);
    for (const Stored<Flag>* done :
         {&Global::isBakerFirstOrderOnBoardingDone, &Global::isBakerGlazeButterCakeOnBoardingDone,
          &Global::IsMeringueForGarnishingOnBoardingDone})
      done->Set(false);
    Global::isBakeryWaffleUnlocked.Set(ownsWaffles);  // every bakery player's from its first level
    Global::cityID = 3;
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City4");
    driver.Frames(2);
    driver.Wait(4.5);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    return FollowTheHand(done, {.turns = 120, .waitAfterDrag = false});
  }
};

TEST_F(BakeryEventTest, TheFirstTwoOrdersAreTaughtOnTheEventsOwnFlags) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"first cake",
       1,
       "66",
       Global::isQuilloFirstOrderOnBoardingDone,
       {TapOnSquareBaseCake, TapOnButterCream, SelectTheButterCreamCake, WaitForCakeToBake, SelectCakeFromOven,
        TapHereToMakeWaffels}},
      // The glazed cake with raspberries: the glaze leads to the raspberries,
      // whose landing on the cake ends the lesson with the game running.
      {"glazed cake with raspberries",
       2,
       "72",
       Global::isQuilloSecondOrderOnBoardingDone,
       {CanAddGlazeOnCake, TapOnSquareBaseCakeAgain, TapOnButterCreamAgain, TapOnGlaze, kEventRaspberries}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Global::isQuilloFirstOrderOnBoardingDone.Set(c.level != 1);
    Global::isQuilloSecondOrderOnBoardingDone.Set(false);
    Global::QuilloEventHeartLossBoardingDone.Set(true);
    PlayEventLevel(c.level);
    ASSERT_FALSE(LevelData::level.empty());
    ASSERT_EQ(LevelData::level[0][4], c.order) << "the event level opens on another order";
    ASSERT_TRUE(Customer()) << "nobody came to the counter";
    EXPECT_EQ(FollowHand(c.done), c.steps);
    EXPECT_TRUE(c.done.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
    EXPECT_EQ(platform::Time::timeScale(), 1.0);
    EXPECT_FALSE(Global::isBakerFirstOrderOnBoardingDone.Get()) << "the street's own lessons stay to come";
    EXPECT_FALSE(Global::isBakerGlazeButterCakeOnBoardingDone.Get());
    EXPECT_FALSE(Global::IsMeringueForGarnishingOnBoardingDone.Get());
  }
}

// After the first cake the kitchen waits; the next customer at the counter
// explains hearts, then lives, each on a tap, and the kitchen takes touches again.
TEST_F(BakeryEventTest, TheNextCustomerTeachesHeartsThenLives) {
  Global::isQuilloFirstOrderOnBoardingDone.Set(false);
  Global::isQuilloSecondOrderOnBoardingDone.Set(true);
  Global::QuilloEventHeartLossBoardingDone.Set(false);
  PlayEventLevel(1);
  ASSERT_TRUE(Customer());
  FollowHand(Global::isQuilloFirstOrderOnBoardingDone);
  ASSERT_TRUE(Global::isQuilloFirstOrderOnBoardingDone.Get());
  EXPECT_TRUE(Global::disableTapForQuillo) << "the kitchen waits for the hearts";
  Tap(Kitchen().Tray(K::squareBaseRow));
  EXPECT_TRUE(Cake(1).spriteName.empty() && Cake(1).productID == -1) << "a touch reached the kitchen";

  OnBoarding& guide = *OnBoarding::Instance();
  for (int frame = 0; frame < 60 * 150 && guide.currentBoardingID != superChefLikeGainFtue1; ++frame) driver.Frames(1);
  ASSERT_EQ(guide.currentBoardingID, superChefLikeGainFtue1) << "the next customer brought no lesson";
  EXPECT_FALSE(Global::disableTapForQuillo);
  EXPECT_TRUE(guide.disableTimer) << "patience is held while the chef talks";
  EXPECT_EQ(GuidePicture(superChefLikeGainFtue1), "CelebHeartLike") << "the event's own like shows beside the words";
  const std::vector<int> seen = FollowHand(Global::QuilloEventHeartLossBoardingDone);
  EXPECT_EQ(seen, (std::vector<int>{superChefLikeGainFtue1, superChefHeartLossFtue1}));
  EXPECT_TRUE(Global::QuilloEventHeartLossBoardingDone.Get());
  EXPECT_FALSE(Global::SuperChefHeartLossBoardingDone.Get()) << "the chef challenge's own lesson stays to come";
  EXPECT_FALSE(guide.onBoardingPlaying);
  EXPECT_FALSE(guide.disableTimer);
  EXPECT_EQ(guide.currentBoardingID, defaultID);
}

// The event's first level reaches the glaze but not the raspberries: the
// glaze shows though the player has not unlocked it, the raspberries, cherries
// and donuts stay away though the player owns them, and nothing is stored.
TEST_F(BakeryEventTest, TheKitchenOffersWhatTheReferenceLevelReaches) {
  for (const auto* flag : {&Global::BakeryRoundCakeBaseUnlocked, &Global::BakeryStrawberryUnlocked,
                           &Global::BakeryCherryUnlocked, &Global::DonutUnlocked})
    flag->Set(1);
  Global::BakeryGlazeUnlocked.Set(0);
  Global::DonutCount.Set(3);
  Global::isQuilloFirstOrderOnBoardingDone.Set(true);
  Global::isQuilloSecondOrderOnBoardingDone.Set(true);
  Global::QuilloEventHeartLossBoardingDone.Set(true);
  const int itemsBefore = Global::totalNumberOfItemsUnlocked.Get();
  PlayEventLevel(1);
  K& k = Kitchen();
  const int reference = Global::referenceLevelForQuilloEvent;
  ASSERT_GE(reference, k.UnlockLevel(IngredientRow(K::glazeRow)));
  ASSERT_LT(reference, k.UnlockLevel(IngredientRow(K::raspberryRow)));

  EXPECT_TRUE(k.Available(K::glazeRow));
  EXPECT_FALSE(k.Available(K::raspberryRow));
  EXPECT_FALSE(k.Available(K::cherryRow));
  EXPECT_EQ(k.Available(K::roundBaseRow), reference >= k.UnlockLevel(IngredientRow(K::roundBaseRow)));
  EXPECT_TRUE(driver.Find(k.Tray(K::glazeRow))) << "the glaze tub is not out";
  EXPECT_FALSE(driver.Find(k.Tray(K::raspberryRow)));
  EXPECT_FALSE(driver.Find(k.Tray(K::cherryRow)));
  EXPECT_EQ(Global::BakeryGlazeUnlocked.Get(), 0) << "the event wrote the street's flag";
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), itemsBefore);
  auto* donuts = k.donutTray->GetComponent<platform::BoxCollider>();
  ASSERT_TRUE(donuts);
  EXPECT_FALSE(donuts->Enabled() && k.donutTray->ActiveInHierarchy()) << "the event sells no donuts";
}

// The waffle iron follows the event level, not the player's own flag: a player who
// has not opened the waffles in the street bakes a batch in an event level whose
// reference level opens them, and the street's flag stays as it was.
TEST_F(BakeryEventTest, AnEventLevelThatOpensWafflesBakesThemForAnyPlayer) {
  Global::isQuilloFirstOrderOnBoardingDone.Set(true);
  Global::isQuilloSecondOrderOnBoardingDone.Set(true);
  Global::QuilloEventHeartLossBoardingDone.Set(true);
  PlayEventLevel(1, false);
  K& k = Kitchen();
  ASSERT_TRUE(k.WaffleAvailable()) << "the event's first level should open the waffles";
  ASSERT_FALSE(Global::isBakeryWaffleUnlocked.Get());
  Tap("Appetizer_Raw");
  driver.Wait(12);
  platform::Node* waffle = k.appetizerPlates[0]->Find("Appetizer0");
  EXPECT_TRUE(waffle && waffle->ActiveSelf()) << "the iron baked nothing";
  EXPECT_FALSE(Global::isBakeryWaffleUnlocked.Get()) << "the event wrote the street's flag";
}

}  // namespace
}  // namespace kalvette::testing
