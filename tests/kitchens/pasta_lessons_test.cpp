// The pasta street's white-sauce lesson played in the street's own scene by
// following the guide's hand alone, with and without the food warmer. A
// sauce let go where the hand does not lead goes back to its pan and the step
// that asks to pick it up shows again, so the lesson can always go on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

struct Stray {
  bool warmer;
  int step;  // the drag step; the one before asks to pick the sauce up
  const char* where;
};

class PastaLessonTest : public StreetPlayTest, public ::testing::WithParamInterface<Stray> {
 protected:
  // A level with white-sauce pasta new, every other lesson of the street
  // learnt, and one customer who orders it.
  void PlayLevel(bool warmer) {
    for (const Stored<Flag>* lesson :
         {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
          &Global::isBurnedPastaOnBoardingDone, &Global::isCollectAllCoinsOnBoardingDone,
          &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
          &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
          &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
      lesson->Set(true);
    }
    Global::WhiteSaucePastaUnlocked.Set(1);
    Global::isFoodWarmerUnlocked.Set(warmer);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::levelNumber = 8;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City1");
    driver.Frames(2);
    driver.Wait(1.2);
    // A second customer much later keeps the level going once the lesson is over.
    LevelData::level = {{"0", "1", "90", "0", "5"}, {"1", "1", "90", "200", "0"}};
    LevelData::maxCustomer = 2;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  OnBoarding& Guide() { return *OnBoarding::Instance(); }
  int Step() { return Guide().currentBoardingID; }
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }

  void Record() {
    if (Guide().onBoardingPlaying) seen.insert(Step());
  }

  // Does what the hand shows until the lesson is learnt; every step seen is
  // kept. At `strayStep`, the first time, the drag lets go at `strayAt` instead.
  bool FollowHand(int strayStep, glm::vec2 strayAt) {
    bool strayed = false;
    for (int frame = 0; frame < 150 * 60 && !Global::isWhitePastaOnBoardingDone.Get(); ++frame) {
      const int step = Step();
      Record();
      const auto hand = GuideFigure::Instance()->Pointer();
      if (hand && hand->kind == HandKind::drag) {
        const bool stray = step == strayStep - 1 && !strayed;  // the touch-down shows the drag step
        DragPoints(hand->from, stray ? strayAt : hand->to + glm::vec2{0, Kitchen().offsetY}, [&] { Record(); });
        driver.Wait(1.5);
        if (stray) {
          strayed = true;
          strayedBack = !Kitchen().Holding() && Step() == strayStep - 1;
        }
      } else if (hand && hand->kind == HandKind::tap) {
        driver.TouchAt(hand->from, true);
        driver.TouchAt(hand->from, false);
        driver.Wait(0.6);
      } else {
        driver.Frames(1);
      }
    }
    return Global::isWhitePastaOnBoardingDone.Get();
  }

  std::set<int> seen;
  bool strayedBack = false;
};

// Where a sauce may be let go in place of where the hand leads: over the
// empty floor of the kitchen, and over a red-sauce plate.
INSTANTIATE_TEST_SUITE_P(
    Strays, PastaLessonTest,
    ::testing::Values(Stray{false, pourWhiteSauceHere, "floor"}, Stray{false, pourWhiteSauceHere, "Plate0"},
                      Stray{false, pourWhiteSauceHere, "Plate4"}, Stray{false, pourWhiteSauceHere, "DustBin"},
                      Stray{true, foodWarmerIntro, "Plate4"}, Stray{true, pourWhiteSauceHere, "floor"},
                      Stray{true, foodWarmerIntro, "floor"}));

TEST_P(PastaLessonTest, ASauceLetGoAwayFromItsPlaceGoesBackAndTheLessonGoesOn) {
  const Stray& c = GetParam();
  PlayLevel(c.warmer);
  glm::vec2 at{640, 690};
  if (std::string(c.where) != "floor") {
    std::string error;
    auto plate = driver.Centre(c.where, &error);
    ASSERT_TRUE(plate) << error;
    at = *plate + glm::vec2{0, Kitchen().offsetY};
  }
  ASSERT_TRUE(FollowHand(c.step, at)) << "stuck at step " << Step();
  EXPECT_TRUE(strayedBack) << "the stray sauce did not go back, or its step did not show again";
  EXPECT_TRUE(seen.count(c.step - 1) && seen.count(c.step));
  EXPECT_FALSE(Guide().onBoardingPlaying);
  EXPECT_FALSE(Guide().disableTimer) << "the level clock runs again";
  EXPECT_FALSE(Kitchen().Holding());
  // The first white sauce kept warm is marked once.
  EXPECT_EQ(Global::IsFTUE028_WhiteSaucePastaFTUEDone.Get(), c.warmer);
}

// The first sauce a player burns may be the white one: the burnt-sauce lesson
// then points its hand at that sauce, and binning it ends the lesson.
class BurntSauceLessonTest : public StreetPlayTest {};

TEST_F(BurntSauceLessonTest, AFirstBurntWhiteSauceIsShownAndBinnedByTheHand) {
  for (const Stored<Flag>* lesson :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
        &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
        &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
        &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
        &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
    lesson->Set(true);
  }
  Global::WhiteSaucePastaUnlocked.Set(1);
  // One customer who comes long after the sauce has burnt.
  OpenLevel("City1", 8, {{"0", "1", "90", "300", "5"}});
  std::string error;
  const auto tray = driver.Centre("Ingredient5_Raw0", &error);
  ASSERT_TRUE(tray) << error;
  driver.TouchAt(*tray, true);
  driver.TouchAt(*tray, false);
  OnBoarding& guide = *OnBoarding::Instance();
  for (int frame = 0; frame < 90 * 60 && guide.currentBoardingID != sauceBurnedMsg; ++frame) driver.Frames(1);
  ASSERT_EQ(guide.currentBoardingID, sauceBurnedMsg) << "the white sauce did not burn";
  driver.Wait(1);
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand) << "the lesson shows no hand";
  ASSERT_EQ(hand->kind, HandKind::drag);
  const auto burnt = driver.Centre("Ingredient5_Burn0_0", &error);
  ASSERT_TRUE(burnt) << error;
  EXPECT_LT(glm::distance(hand->from, *burnt), 40.0f) << "the hand starts away from the burnt sauce";
  // The words say what binning costs, and they fit their bubble in every language.
  const platform::Node& panels = GuideFigure::Instance()->node();
  for (const char* language : {"Chinese", "German", "Spanish", "French", "Indonesian", "Italian", "Japanese", "Korean",
                               "Portuguese", "Russian", "Arabic", "Hindi", "English"}) {
    Localization::SetLanguage(language);
    driver.Frames(2);
    bool said = false;
    for (platform::UiLabel* words : panels.GetComponentsInChildren<platform::UiLabel>()) {
      if (words->text != Localization::Get("guideSauceBurnt") || !words->node().ActiveInHierarchy()) continue;
      said = true;
      EXPECT_FALSE(words->Clipped()) << language << ": " << words->text;
    }
    EXPECT_TRUE(said) << language << ": the lesson's words are not on the screen";
  }
  const std::string english = Localization::Get("guideSauceBurnt");
  EXPECT_NE(english.find("coins"), std::string::npos) << "the words keep the cost quiet: " << english;
  DragPoints(hand->from, hand->to + glm::vec2{0, KitchenManager::instance()->offsetY});
  // The cost stands over the bin as it is taken.
  const platform::UiLabel* cost = KitchenManager::instance()->scoreDeduction.Get();
  ASSERT_NE(cost, nullptr);
  EXPECT_TRUE(cost->node().ActiveInHierarchy()) << "nothing shows what the bin took";
  ASSERT_GE(cost->text.size(), 2u);
  EXPECT_EQ(cost->text[0], '-');
  EXPECT_GT(std::stoi(cost->text.substr(1)), 0) << "a burnt sauce costs what a cooked one does";
  driver.Wait(1);
  EXPECT_TRUE(Global::isBurnedPastaOnBoardingDone.Get());
  EXPECT_TRUE(Global::IsFTUENonLinear_SauceBurntCompleted.Get());
  EXPECT_FALSE(guide.onBoardingPlaying);
  EXPECT_FALSE(guide.disableTimer) << "the level clock runs again";
}

// A level that ends takes away any burnt-sauce words; neither that nor a level without a burnt sauce
// reports the lesson learnt.
TEST_F(BurntSauceLessonTest, ALevelEndReportsNoSauceBinned) {
  for (const Stored<Flag>* lesson :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isCollectAllCoinsOnBoardingDone}) {
    lesson->Set(true);
  }
  OpenLevel("City1", 3, {{"0", "1", "90", "300", "5"}});
  MenuSystem::instance()->changeState(StateID::LevelResultState, false);
  driver.Wait(1);
  EXPECT_FALSE(Global::IsFTUENonLinear_SauceBurntCompleted.Get());
  EXPECT_FALSE(Global::isBurnedPastaOnBoardingDone.Get());
}

// A lesson that ends reads the mark its start left; a mark left by an earlier
// lesson (the white sauce leaves 0, "two seconds into the level") once set the
// clock back to nearly full. The clock now runs on from where it stood.
TEST_F(BurntSauceLessonTest, AStaleLessonMarkGivesNoTimeBack) {
  for (const Stored<Flag>* lesson :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
        &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
        &Global::isBurnedPastaOnBoardingDone, &Global::isBasilUnlockedOnBoardingDone,
        &Global::isCheeseUnlockedOnBoardingDone, &Global::isOlivesUnlockedOnBoardingDone,
        &Global::isCheeseCakeOnBoardingDone, &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
    lesson->Set(true);
  }
  OpenLevel("City1", 8, {{"0", "1", "90", "0", "0"}, {"200", "1", "90", "0", "0"}});
  driver.Wait(20);
  const float left = GameManager::instance()->timeRemaining;
  OnBoarding::Instance()->timeBeforeOnBoarding = 0;
  lessons::ResumeCustomerClock();
  driver.Wait(1.5);
  EXPECT_LE(GameManager::instance()->timeRemaining, left);
  EXPECT_GT(GameManager::instance()->timeRemaining, left - 4.5f) << "the clock took more than the lesson's 2 s";
}

// An announcement read as a level starts hands the clock back where it stood,
// never showing more time left than a moment before.
TEST_F(BurntSauceLessonTest, TheClockRunsOnFromWhereItStoodAfterAnAnnouncement) {
  for (const Stored<Flag>* lesson :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
        &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
        &Global::isBurnedPastaOnBoardingDone, &Global::isBasilUnlockedOnBoardingDone,
        &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
        &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
    lesson->Set(true);
  }
  Global::isCheeseUnlockedOnBoardingDone.Set(false);
  Global::Ingredient2Unlocked.Set(1);
  OpenLevel("City1", 7, {{"0", "1", "90", "0", "0"}, {"200", "1", "90", "0", "0"}});
  OnBoarding& guide = *OnBoarding::Instance();
  ASSERT_TRUE(guide.onBoardingPlaying) << "no announcement opened the level";
  driver.Wait(8);
  const float left = GameManager::instance()->timeRemaining;
  for (int tap = 0; tap < 6 && guide.onBoardingPlaying; ++tap) {
    if (GuideFigure::Instance()->WantsAnyTap()) {
      const glm::vec2 at = GuideFigure::Instance()->AnyTapPoint();
      driver.TouchAt(at, true);
      driver.TouchAt(at, false);
    } else if (const auto hand = GuideFigure::Instance()->Pointer()) {
      driver.TouchAt(hand->from, true);
      driver.TouchAt(hand->from, false);
    }
    driver.Wait(1);
  }
  ASSERT_FALSE(guide.onBoardingPlaying) << "the announcement did not end, at step " << guide.currentBoardingID;
  EXPECT_LE(GameManager::instance()->timeRemaining, left) << "the clock showed more time left after the words";
}

// Bought bruschetta is taught as the next level starts, once: three steps, or
// one short word when the cheesecake was taught before. The level runs on
// under the words, each shows its own text, and the last sets the lesson done.
TEST_F(BurntSauceLessonTest, TheBruschettaIsTaughtOnceAtLevelStartInItsOrder) {
  struct Case {
    bool cheesecakeTaught;
    std::vector<int> steps;
    std::vector<const char*> texts;
  } const cases[] = {
      {false, {48, 49, 50}, {"guideBruschetta", "guideBruschettaOptional", "guideBruschettaFree"}},
      {true, {53}, {"guideBruschettaOnce"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cheesecakeTaught);
    for (const Stored<Flag>* lesson : {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone,
                                       &Global::isGarlicBreadOnBoardingDone, &Global::isCollectAllCoinsOnBoardingDone,
                                       &Global::isWhitePastaOnBoardingDone, &Global::isBurnedPastaOnBoardingDone,
                                       &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
                                       &Global::isOlivesUnlockedOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
      lesson->Set(true);
    }
    Global::isCheeseCakeOnBoardingDone.Set(k.cheesecakeTaught);
    Global::isBruschettaOnBoardingDone.Set(false);
    Global::IsSpecialItem_1_Unlocked.Set(1);
    OpenLevel("City1", 7, {{"0", "1", "90", "0", "0"}, {"200", "1", "90", "0", "0"}});
    OnBoarding& guide = *OnBoarding::Instance();
    std::vector<int> seen;
    for (int tap = 0; tap < 6 && guide.onBoardingPlaying; ++tap) {
      seen.push_back(guide.currentBoardingID);
      const std::string words = Localization::Get(k.texts[std::min(seen.size(), k.texts.size()) - 1]);
      bool shown = false;
      for (auto* label : platform::FindObjectsOfType<platform::UiLabel>(false)) shown |= label->text == words;
      EXPECT_TRUE(shown) << "step " << guide.currentBoardingID << " does not say " << words;
      EXPECT_EQ(platform::Time::timeScale(), 1) << "the level stood still under the words";
      // The words cover nothing the level needs a tap on: any tap in the kitchen moves them on.
      const glm::vec2 at{640, 360};
      driver.TouchAt(at, true);
      driver.TouchAt(at, false);
      driver.Wait(1);
    }
    EXPECT_EQ(seen, k.steps);
    EXPECT_FALSE(guide.onBoardingPlaying);
    EXPECT_TRUE(Global::isBruschettaOnBoardingDone.Get());

    OpenLevel("City1", 7, {{"0", "1", "90", "0", "0"}, {"200", "1", "90", "0", "0"}});
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson came a second time";
  }
}

}  // namespace
}  // namespace kalvette::testing
