// The pizza street's lessons played in the street's own scene by following
// the guide's hand alone: the first pizzas of level 1 and the olive pizza of
// the olive's level. A pizza let go away from where the hand leads comes back
// and the step that asks to pick it up shows again; the chef challenge holds
// no lesson.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/product_manager.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "shell/offline_fixture.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class PizzaLessonTest : public OfflineGameTest {
 protected:
  // A level of the street whose first two customers order `first` and then `second`.
  void PlayLevel(int level, const std::string& first, const std::string& second) {
    Global::isPizzaFirstOrderOnBoardingDone.Set(level != 1);
    Global::isPizzaBakeWithOliveOnBoardingDone.Set(false);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = 1;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City2");
    driver.Frames(2);
    driver.Wait(1.2);
    // A third customer much later keeps the level going once the lesson is over.
    LevelData::level = {{"0", "1", "90", "0", first}, {"1", "1", "90", "25", second}, {"2", "1", "90", "200", "23"}};
    LevelData::maxCustomer = 3;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  OnBoarding& Guide() { return *OnBoarding::Instance(); }
  int Step() { return Guide().currentBoardingID; }

  // A drag along the hand, letting go where the held item rides over its end.
  void DragAlong(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 end = to + glm::vec2{0, PizzaKitchenManager::instance()->offsetY};
    driver.TouchAt(from, true);
    for (int i = 1; i <= 12; ++i) {
      Record();
      platform::Input::FeedPointerMove(from + (end - from) * (static_cast<float>(i) / 12));
      driver.Frames(1);
    }
    driver.TouchAt(end, false);
    Record();
  }
  void Record() {
    if (Guide().onBoardingPlaying) seen.insert(Step());
  }

  // Does what the hand shows until `done` holds; every step seen is kept.
  // `once`, when given, runs the first time its step shows, in place of the hand.
  bool FollowHand(const Stored<Flag>& done, int onceStep = 0, std::function<void()> once = {}) {
    for (int frame = 0; frame < 150 * 60 && !done.Get(); ++frame) {
      const int step = Step();
      Record();
      const auto hand = GuideFigure::Instance()->Pointer();
      if (step == onceStep && once) {
        std::exchange(once, {})();
        driver.Wait(1);
      } else if (hand && hand->kind == HandKind::drag) {
        DragAlong(hand->from, hand->to);
        driver.Wait(0.6);
      } else if (hand && hand->kind == HandKind::tap) {
        driver.TouchAt(hand->from, true);
        driver.TouchAt(hand->from, false);
        driver.Wait(0.6);
      } else {
        driver.Frames(1);
      }
    }
    return done.Get();
  }

  std::set<int> seen;
};

TEST_F(PizzaLessonTest, TheFirstPizzasAreMadeByFollowingTheHand) {
  PlayLevel(1, "12", "12");
  EXPECT_TRUE(Guide().onBoardingPlaying) << "the level holds the kitchen for the lesson customer";
  // A pizza let go away from the oven goes back to its plate, and so does the lesson.
  bool returned = false;
  auto stray = [&] {
    const auto hand = GuideFigure::Instance()->Pointer();
    ASSERT_TRUE(hand);
    std::string error;
    const auto freePlate = driver.Centre("Plate1", &error);
    ASSERT_TRUE(freePlate) << error;
    DragAlong(hand->from, *freePlate);  // a free plate is not where the lesson leads
    driver.Wait(1.5);
    returned = seen.count(roundPizzaPlaceInTheOvenMsg) && Step() == roundPizzaReadyForBakingMsg &&
               PizzaKitchenManager::instance()->slab[0]->Child(0)->ActiveSelf();
  };
  ASSERT_TRUE(FollowHand(Global::isPizzaFirstOrderOnBoardingDone, roundPizzaReadyForBakingMsg, stray))
      << "stuck at step " << Step();
  EXPECT_TRUE(returned) << "the stray pizza's step did not show again";

  for (int step :
       {roundPizzatapOnTheBaseMsg, roundPizzaAddSomeCheeseMsg, roundPizzaReadyForBakingMsg, roundPizzaIsBakingMsg,
        roundPizzaIsDoneBakingMsg, roundPizzacollectMoneyMsg, chickenWingsCookingMsg, pizzaInAdvanceBakeMsg,
        pizzaInAdvancewaitMsg, pizzaInAdvanceReadyMsg, pizzaInAdvanceAnotherCustomerMsg}) {
    EXPECT_TRUE(seen.count(step)) << "step " << step << " never showed";
  }
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[1]->isServed) << "the pizza kept ahead went to the second";
  // Each step passed for the first time ever is reported once.
  for (const Stored<Flag>* reported :
       {&Global::IsFTUE030_L2_FTUEPutSomeCheese_Done, &Global::IsFTUE031_L2_FTUEPutItInTheOven_DragStart,
        &Global::IsFTUE032_L2_FTUEPutItInTheOven_Done, &Global::IsFTUE033_L2_FTUEPizzaBaking_Done,
        &Global::IsFTUE035_L2_FTUEPizzaServeToCustomer_Done, &Global::IsFTUE039_L2_FTUEPutSomeCheese2_Done,
        &Global::IsFTUE040_L2_FTUEPutItInTheOven2_DragStart, &Global::IsFTUE041_L2_FTUEPutItInTheOven2_Done,
        &Global::IsFTUE042_L2_FTUEPizzaBaking2_Done, &Global::IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done,
        &Global::IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart,
        &Global::IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart, &Global::IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done,
        &Global::IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart}) {
    EXPECT_TRUE(reported->Get()) << reported->Key();
  }
  EXPECT_FALSE(Guide().onBoardingPlaying);
  EXPECT_FALSE(Guide().disableTimer) << "the level clock runs again";

  // The kitchen is the player's again: a tap on the dough lays a base.
  driver.Wait(1);
  std::string error;
  PizzaKitchenManager& kitchen = *PizzaKitchenManager::instance();
  ASSERT_TRUE(driver.Tap(kitchen.Tray(pizza_ids::kRound), &error)) << error;
  driver.Wait(0.3);
  EXPECT_FALSE(kitchen.slab[0]->Child(0)->GetComponent<ProductManager>()->ingredientIDs.empty())
      << "the kitchen takes touches";
}

// While the guide asks for the pizza on its plate, a touch on a free plate picks nothing up: the guide waits on
// that step, and the lesson then goes on as the hand shows.
TEST_F(PizzaLessonTest, ATouchOnAFreePlateLeavesTheGuideOnThePizza) {
  PlayLevel(1, "12", "12");
  bool stayed = false;
  auto beside = [&] {
    std::string error;
    const auto freePlate = driver.Centre("Plate1", &error);
    ASSERT_TRUE(freePlate) << error;
    driver.TouchAt(*freePlate, true);
    driver.TouchAt(*freePlate, false);
    driver.Wait(0.5);
    stayed = Step() == roundPizzaReadyForBakingMsg && !PizzaKitchenManager::instance()->Holding() &&
             !Global::IsFTUE031_L2_FTUEPutItInTheOven_DragStart.Get();
  };
  ASSERT_TRUE(FollowHand(Global::isPizzaFirstOrderOnBoardingDone, roundPizzaReadyForBakingMsg, beside))
      << "stuck at step " << Step();
  EXPECT_TRUE(stayed) << "a touch on a free plate moved the guide on, or reported the drag's start";
}

TEST_F(PizzaLessonTest, TheOlivePizzaIsMadeByFollowingTheHand) {
  Global::PizzaOliveUnlocked.Set(1);
  PlayLevel(5, "13", "12");
  ASSERT_TRUE(FollowHand(Global::isPizzaBakeWithOliveOnBoardingDone)) << "stuck at step " << Step();
  for (int step :
       {tomatoSaucePizzaBaseSelectMsg, tomatoSaucePizzaAddCheeseMsg, tomatoSaucePizzaAddTomatoSauceToPizzaMsg,
        tomatoSaucePizzaWaitMsg, tomatoSaucePizzaServeToTheCustomerMsg}) {
    EXPECT_TRUE(seen.count(step)) << "step " << step << " never showed";
  }
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(Guide().onBoardingPlaying);
  EXPECT_FALSE(Guide().PanelShown(tomatoSauceParent));
  for (const Stored<Flag>* reported :
       {&Global::IsFTUE049_L2_FTUETapOnPizzaBase3_Done, &Global::IsFTUE050_L2_FTUEPutSomeCheese3_Done,
        &Global::IsFTUE052_L2_FTUEPutItInTheOven3_DragStart, &Global::IsFTUE053_L2_FTUEPutItInTheOven3_Done,
        &Global::IsFTUE054_L2_FTUEPizzaBaking3_Done, &Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done,
        &Global::IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done}) {
    EXPECT_TRUE(reported->Get()) << reported->Key();
  }
}

// The chef challenge has no lesson customers: a lesson armed there would hold the kitchen for good.
TEST_F(PizzaLessonTest, TheChefChallengeArmsNoLesson) {
  Global::PizzaOliveUnlocked.Set(1);
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  PlayLevel(5, "13", "12");
  EXPECT_FALSE(Guide().onBoardingPlaying);
  std::string error;
  PizzaKitchenManager& kitchen = *PizzaKitchenManager::instance();
  ASSERT_TRUE(driver.Tap(kitchen.Tray(pizza_ids::kRound), &error)) << error;
  driver.Wait(0.3);
  EXPECT_FALSE(kitchen.slab[0]->Child(0)->GetComponent<ProductManager>()->ingredientIDs.empty())
      << "the kitchen takes touches";
}

}  // namespace
}  // namespace kalvette::testing
