// The barbecue street's lessons: the first mashed potato and pork chop, the
// first mac and cheese with root beer and the first corn dog with zucchini,
// each played by doing only what the hand shows; what a lesson does not ask
// for does nothing, an item let go astray asks for itself again, and the back
// key taps away only a step that waits for a tap. Grilled corn is announced
// once, in the first level that has it, and sent away by a tap.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kitchens/barbecue/bbq_play_fixture.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "platform/inspect.h"
#include "platform/ui_rect.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/guide_figure.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class BbqLessonTest : public BbqPlayTest {
 protected:
  static bool Announcing() {
    const OnBoarding* guide = OnBoarding::Instance();
    return guide && guide->currentBoardingID == grilledCornIntro;
  }

  // Follows the hand (or taps anywhere when the step asks for it) until the
  // flag is set, picking up the coins a served customer leaves, as a player
  // would: the next lesson customer needs the lesson's place. Gives the steps
  // met, in order, each checked for words. Steps met during a drag count too.
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    return FollowTheHand(done, {.turns = 160,
                                .stepsDuringDrags = true,
                                .onStep = [](int step) { ExpectWords(step); },
                                .eachTurn = [this] { BetweenSteps(); }});
  }
  void BetweenSteps() {
    const OnBoarding& guide = *OnBoarding::Instance();
    if (whileArmed && guide.onBoardingPlaying && guide.currentBoardingID == defaultID) std::exchange(whileArmed, {})();
    if (driver.Find("Coin_Gold")) Tap("Coin_Gold");
  }
  static void ExpectWords(int step) {
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
    EXPECT_TRUE(panel && panel->ActiveInHierarchy() && panel->ChildCount() > 0) << "step " << step << " has no words";
  }
  // Level `level` whose first customer orders `order`, its lesson not yet done;
  // false when its first step did not show.
  bool StartLesson(int level, const char* order, const Stored<Flag>& done, int firstStep) {
    done.Set(false);
    PlayLevel(level, order, true);  // a second customer keeps the level open
    if (!Customer()) return false;
    driver.Wait(1.5);
    return OnBoarding::Instance()->currentBoardingID == firstStep;
  }
  // Runs once, the first time the lesson holds the game between two steps.
  std::function<void()> whileArmed;
  glm::vec2 figureTap() const { return GuideFigure::Instance()->AnyTapPoint(); }
};

TEST_F(BbqLessonTest, TheFirstMashAndChopArePlayedByFollowingTheHand) {
  Global::isMashPotatoOnBoardingDone.Set(false);
  // The chop customer may come once the mashed potato is served.
  PlayLevel(1, "217", true, "216", 5);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, customerOrderMashPotato);
  TapPoint({640, 360});
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);
  // A touch the step does not ask for does nothing.
  Tap(Kitchen().RawChops());
  EXPECT_TRUE(Pan(0).isEmpty) << "the grill took a chop during the mashed potato step";
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnMashPotato);

  // Between the two customers the lesson holds the kitchen with no step shown.
  bool armedChecked = false;
  whileArmed = [&] {
    Tap(Kitchen().RawChops());
    Tap("PorkChopsPlatesChunk");
    EXPECT_TRUE(Pan(0).isEmpty) << "the grill took a chop while the lesson waited for its customer";
    EXPECT_FALSE(Dish(0).node().ActiveSelf()) << "a plate was set out while the lesson waited for its customer";
    // The mashed-potato customer's coins lie on the place the chop customer
    // needs, and are taken meanwhile.
    const auto paid = GameManager::coinsCollected;
    Tap("Coin_Gold");
    EXPECT_GT(GameManager::coinsCollected, paid) << "the coins were not taken while the lesson waited";
    armedChecked = true;
  };
  const std::vector<int> steps = FollowHand(Global::isMashPotatoOnBoardingDone);
  EXPECT_TRUE(armedChecked) << "the lesson never waited between its customers";
  const std::vector<int> expected{tapOnMashPotato, dragMashPotatoToPlate, serveMashPotatoToCustomer,
                                  timeToBBQ,       tapOnPorkChop,         porkChopCooking,
                                  tapOnPlate,      dragPorkChopOnPlate,   servePorkChopToCustomer};
  EXPECT_EQ(steps, expected);
  EXPECT_TRUE(Global::isMashPotatoOnBoardingDone.Get());
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_FALSE(guide.onBoardingPlaying) << "the lesson still holds the game";
  EXPECT_FALSE(guide.disableTimer);
  EXPECT_FALSE(guide.spawnSecondCustomerForOnBoarding);
  const auto& customers = CustomerHandler::instance()->customerDetails;
  ASSERT_EQ(customers.size(), 2u);
  EXPECT_TRUE(customers[0]->isServed && customers[1]->isServed) << "a lesson dish was not served";
}

// The first level is held for its lesson from the start: chops put on the
// grill before the first order would fill the grills that the chop step asks
// for, with the bin closed, and the lesson could never end.
TEST_F(BbqLessonTest, ChopsTappedBeforeTheFirstOrderLeaveTheLessonItsGrill) {
  Global::isMashPotatoOnBoardingDone.Set(false);
  PlayLevel(1, "217", true, "216", 20, "8");  // the first customer comes 8 s in
  for (std::size_t i = 0; i < Kitchen().fryingPan.size(); ++i) Tap(Kitchen().RawChops());
  EXPECT_EQ(Kitchen().HowManyPansAreFilled(), 0) << "the grill took chops before the lesson's order";
  driver.Wait(4);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, customerOrderMashPotato);
  FollowHand(Global::isMashPotatoOnBoardingDone);
  EXPECT_TRUE(Global::isMashPotatoOnBoardingDone.Get())
      << "the lesson stopped at step " << OnBoarding::Instance()->currentBoardingID;
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
}

// A grilled chop waits for the lesson's plate as long as the player takes:
// it does not burn while the lesson asks for the plate.
TEST_F(BbqLessonTest, TheLessonsChopDoesNotBurnWhileItAsksForThePlate) {
  Global::isMashPotatoOnBoardingDone.Set(false);
  PlayLevel(1, "217", true, "216", 5);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  driver.Wait(1.5);
  TapPoint({640, 360});
  const OnBoarding& guide = *OnBoarding::Instance();
  FollowTheHandUntil([&] { return guide.currentBoardingID == tapOnPlate; },
                     {.turns = 160, .eachTurn = [this] { BetweenSteps(); }});
  ASSERT_EQ(guide.currentBoardingID, tapOnPlate);
  driver.Wait(2.5 * Global::dishBurnTime);
  EXPECT_EQ(Pan(0).Item().name, "PorkChops_Cooked") << "the chop burnt while the lesson asked for its plate";
}

// The oven's and the fryer's first dishes, each at the level it opens, with
// the topping that the lesson puts on it.
TEST_F(BbqLessonTest, TheFirstMacAndCheeseAndCornDogArePlayedByFollowingTheHand) {
  struct Case {
    const char* name;
    int level;
    const char* order;
    const Stored<Flag>& done;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"mac and cheese",
       11,
       "232",
       Global::isMacNCheeseOnBoardingDone,
       {macNCheeseOvenReady, tapOnOven, waitForMacNCheeseCooking, canPutRootBeerOnMacNCheese, tapOnRootBeer,
        rootBeerOnThePlate, serveRootBeerToCustomer}},
      {"corn dog",
       27,
       "231",
       Global::isCornDogOnBoardingDone,
       {cornDogFryerAvailable, tapOnCornDogFryer, waitForCornDogCooking, tapOnGrilledPotatos,
        dragGrilledPotatoOnCornDogPlate, serveCornDogToCustomer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartLesson(c.level, c.order, c.done, c.steps.front()));
    // While the lesson is armed, what it does not ask for does nothing.
    TapPoint(figureTap());
    Tap(Kitchen().RawChops());
    EXPECT_TRUE(Pan(0).isEmpty) << "the grill took a chop during the lesson";
    EXPECT_EQ(FollowHand(c.done), std::vector<int>(c.steps.begin() + 1, c.steps.end()));
    EXPECT_TRUE(c.done.Get());
    const OnBoarding& guide = *OnBoarding::Instance();
    EXPECT_FALSE(guide.onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(guide.disableTimer);
    EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's dish was not served";
    // The kitchen is the player's again.
    Tap(Kitchen().RawChops());
    EXPECT_FALSE(Pan(0).isEmpty) << "the grill takes no chop after the lesson";
  }
}

// The oven's and the fryer's lesson levels hold the kitchen until the lesson's
// customer orders: an appliance started before that would leave the lesson
// asking for one already cooking.
TEST_F(BbqLessonTest, TheOvenAndFryerLessonLevelsWaitForTheirCustomersOrder) {
  struct Case {
    int level;
    const char* order;
    const char* appliance;
    const Stored<Flag>& done;
  };
  const Case cases[] = {{11, "232", "Mac n cheese oven", Global::isMacNCheeseOnBoardingDone},
                        {27, "231", "Corn Dog Fryer", Global::isCornDogOnBoardingDone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appliance);
    c.done.Set(false);
    PlayLevel(c.level, c.order, true, "217", 80, "12");
    Tap(c.appliance);
    driver.Wait(10);  // as long as the dish cooks, with the customer still on the way
    ASSERT_TRUE(Customer()) << "nobody came to the counter";
    FollowHand(c.done);
    EXPECT_TRUE(c.done.Get()) << "the lesson did not reach its end";
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
  }
}

// An item let go away from where the hand leads goes home, and the step that
// asks to pick it up shows again; let go where it leads, the lesson goes on.
TEST_F(BbqLessonTest, AnItemLetGoAwayFromWhereTheHandLeadsAsksForItAgain) {
  struct Case {
    int level;
    const char* order;
    const Stored<Flag>& done;
    int first, pick;
    const char* item;
    const char *stray, *target;
    int next;
  };
  const Case cases[] = {
      {1, "217", Global::isMashPotatoOnBoardingDone, customerOrderMashPotato, tapOnMashPotato, "MashedPotato_0",
       "DustBin/close", "Side Tray 0", serveMashPotatoToCustomer},
      {11, "232", Global::isMacNCheeseOnBoardingDone, macNCheeseOvenReady, tapOnRootBeer, "Main Beverage",
       "Chop plate 0", "MacNCheesePlate", serveRootBeerToCustomer},
      {27, "231", Global::isCornDogOnBoardingDone, cornDogFryerAvailable, tapOnGrilledPotatos, "GrilledZucchini_0",
       "Side Tray 0", "CornDogPlate", serveCornDogToCustomer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    ASSERT_TRUE(StartLesson(c.level, c.order, c.done, c.first));
    // The taps and waits before the drag.
    for (int turn = 0; turn < 30 && OnBoarding::Instance()->currentBoardingID != c.pick; ++turn) {
      const auto hand = GuideFigure::Instance()->Pointer();
      TapPoint(hand ? hand->from : figureTap());
    }
    ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, c.pick);
    Drag(c.item, c.stray);
    EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, c.pick);
    EXPECT_FALSE(Kitchen().Holding());
    driver.Wait(1);
    Drag(c.item, c.target);
    EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, c.next);
  }
}

// The back key answers a step that waits for a tap; during a step that waits
// for the kitchen it pauses the level, and the step is still there after.
TEST_F(BbqLessonTest, TheBackKeyTapsAwayAnOrderButLeavesAKitchenStep) {
  ASSERT_TRUE(StartLesson(1, "217", Global::isMashPotatoOnBoardingDone, customerOrderMashPotato));
  OnBoarding& guide = *OnBoarding::Instance();
  driver.Back();
  driver.Wait(1);
  ASSERT_EQ(guide.currentBoardingID, tapOnMashPotato) << "the back key did not move the order on";
  driver.Back();
  driver.Wait(1);
  driver.Back();
  driver.Wait(1);
  EXPECT_EQ(guide.currentBoardingID, tapOnMashPotato);
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_EQ(platform::Time::timeScale(), 1.0) << "the level stayed paused";
  Drag("MashedPotato_0", "Side Tray 0");
  EXPECT_EQ(guide.currentBoardingID, serveMashPotatoToCustomer) << "the lesson did not go on after the pause";
}

TEST_F(BbqLessonTest, GrilledCornIsAnnouncedOnceFromTheLevelThatHasIt) {
  struct Case {
    int level;
    bool done;
    bool announced;
  };
  // The announcing case comes first, in the scene built first, as a player meets it.
  const Case cases[] = {{3, false, true}, {2, false, false}, {3, true, false}, {5, false, true}};
  for (const Case& c : cases) {
    Global::isGrilledCornOnBoardingDone.Set(c.done);
    PlayLevel(c.level, "217");
    driver.Wait(1.5);
    EXPECT_EQ(Announcing(), c.announced) << "level " << c.level << (c.done ? ", already seen" : "");
    if (!c.announced) continue;
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[grilledCornIntro].Get();
    EXPECT_TRUE(panel && panel->ActiveInHierarchy() && panel->ChildCount() > 0) << "the announcement has no words";
    driver.TouchAt({640, 360}, true);
    driver.TouchAt({640, 360}, false);
    driver.Wait(0.5);
    EXPECT_FALSE(Announcing()) << "the tap did not send it away";
    EXPECT_TRUE(Global::isGrilledCornOnBoardingDone.Get());
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the level is still held";
  }
}

bool Overlaps(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The corn's announcement has no free place on a 4:3 screen: wherever it stands it leaves the grill, the side
// trays and the corn the player is to use in view, the guests' orders, and the clock and the coin bar over
// them, on a squarer, a wide and a very wide screen.
TEST_F(BbqLessonTest, TheCornAnnouncementLeavesTheGrillAndTheCountersInViewAtEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    StartAt(size);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    for (const auto* done :
         {&Global::isMashPotatoOnBoardingDone, &Global::isMacNCheeseOnBoardingDone, &Global::isCornDogOnBoardingDone})
      done->Set(true);
    Global::isGrilledCornOnBoardingDone.Set(false);
    PlayLevel(3, "217", true);
    driver.Wait(1.5);
    ASSERT_TRUE(Announcing());
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[grilledCornIntro].Get();
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 girl = panel->Find("Girl Object_Left")->GetComponent<platform::UiRect>()->ScreenRect();
    std::vector<const platform::Node*> kept;
    for (const auto* list : {&Kitchen().fryingPan, &Kitchen().grilledCorn}) {
      for (const auto& ref : *list)
        if (const platform::Node* node = ref.Get(); node && node->ActiveInHierarchy()) kept.push_back(node);
    }
    for (int i = 0; const platform::Node* tray = driver.Find("Side Tray " + std::to_string(i)); ++i)
      kept.push_back(tray);
    ASSERT_GT(kept.size(), 3u);
    // And what the guests at the counter ask for.
    const std::vector<platform::Node*> orders = aims::WaitingOrders();
    EXPECT_FALSE(orders.empty());
    kept.insert(kept.end(), orders.begin(), orders.end());
    for (const char* counter : {"GameplayHUD/Clock", "GameplayHUD/CoinBar"}) {
      const platform::Node* node = driver.Find(counter);
      ASSERT_TRUE(node && node->ActiveInHierarchy()) << counter;
      kept.push_back(node);
    }
    for (const platform::Node* thing : kept) {
      const glm::vec4 r = platform::inspect::Inspect(*thing).rect;
      if (r.z <= 0 || r.w <= 0) continue;
      EXPECT_FALSE(Overlaps(words, r) || Overlaps(girl, r)) << "the announcement stands on " << thing->Path();
    }
  }
}

}  // namespace
}  // namespace kalvette::testing
