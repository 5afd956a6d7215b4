// The bubble tea street's lessons played by doing only what the hand shows:
// the first lime matcha tea on level 1, with the steamer held down, ending
// with its stored flag set, the tea served and the game running again; the
// pretzel oven on level 18; and the bot winning the first level with its
// lesson on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "kitchens/bubbletea/bubbletea_play_fixture.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/pretzel_oven_maker.h"
#include "platform/world.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class BubbleTeaLessonTest : public BubbleTeaPlayTest {
 protected:
  int Step() const { return OnBoarding::Instance()->currentBoardingID; }

  // Follows the hand (or taps anywhere when the step asks for it) until the
  // flag is set; gives the steps it acted or waited on, in order. The
  // steamer's step is pressed and held until its boba is out; the first time,
  // the finger is lifted too soon, which asks for the hold again.
  std::vector<int> FollowHand(const Stored<Flag>& done) {
    std::vector<int> seen;
    bool liftedEarly = false;
    auto note = [&](int step) {
      if (OnBoarding::Instance()->onBoardingPlaying && step != defaultID && (seen.empty() || seen.back() != step))
        seen.push_back(step);
    };
    for (int turn = 0; turn < 200 && !done.Get(); ++turn) {
      OnBoarding& guide = *OnBoarding::Instance();
      GuideFigure& figure = *GuideFigure::Instance();
      note(guide.currentBoardingID);
      const auto hand = figure.Pointer();
      if (hand && hand->kind == HandKind::tap && guide.currentBoardingID == TapAndHoldOnBoba) {
        driver.TouchAt(hand->from, true);
        driver.Frames(2);
        note(Step());
        if (!liftedEarly) {
          liftedEarly = true;
          driver.TouchAt(hand->from, false);
          driver.Frames(2);
          EXPECT_EQ(Step(), TapAndHoldOnBoba) << "a press let go too soon did not ask for the hold again";
          EXPECT_EQ(Steamer().PortionsShown(), 0);
          seen.pop_back();
          driver.Wait(0.5);
          continue;
        }
        for (int frame = 0; frame < 60 * 20 && Step() == WhileHolding; ++frame) driver.Frames(1);
        driver.TouchAt(hand->from, false);
        driver.Wait(0.5);
      } else if (hand && hand->kind == HandKind::drag) {
        DragAt(hand->from, hand->to);
        driver.Wait(1);
      } else if (hand && hand->kind == HandKind::tap) {
        TapPoint(hand->from);
      } else if (figure.WantsAnyTap()) {
        TapPoint(figure.AnyTapPoint());
      } else {
        driver.Wait(0.5);
      }
    }
    return seen;
  }
  void ExpectTheGameIsThePlayersAgain() {
    EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
    EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
    EXPECT_EQ(platform::Time::timeScale(), 1.0);
  }
};

TEST_F(BubbleTeaLessonTest, TheFirstTeaIsMadeByFollowingTheHand) {
  PlayLevel(1, "480", 2, false);  // a second customer keeps the level open
  Global::Islevel_18_BubbleteaOnboardingDone.Set(true);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  const std::vector<int> seen = FollowHand(Global::Islevel_1_BubbleteaOnboardingDone);
  EXPECT_EQ(seen, (std::vector<int>{LetsmakeBubbleTea, TapOnLimematcha, WaitForLimeJuice, TapOnglass,
                                    DragLimemtchaOnGlass, CustomerWantsSomeBoba, TapAndHoldOnBoba, WhileHolding,
                                    DragBobaToGlass, DragWhippedcream, ServerLimeTeaToCustomer}));
  EXPECT_TRUE(Global::Islevel_1_BubbleteaOnboardingDone.Get());
  ExpectTheGameIsThePlayersAgain();
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's tea was not served";
}

TEST_F(BubbleTeaLessonTest, TheLessonKeepsTheOtherTraysAndTheSteamerStill) {
  PlayLevel(1, "480", 2, false);
  Global::Islevel_18_BubbleteaOnboardingDone.Set(true);
  ASSERT_TRUE(Customer());
  for (int frame = 0; frame < 60 * 5 && Step() != LetsmakeBubbleTea; ++frame) driver.Frames(1);
  ASSERT_EQ(Step(), LetsmakeBubbleTea);
  GuideFigure& figure = *GuideFigure::Instance();
  for (int turn = 0; turn < 10 && Step() == LetsmakeBubbleTea; ++turn) {
    if (figure.WantsAnyTap()) TapPoint(figure.AnyTapPoint());
    driver.Wait(0.5);
  }
  ASSERT_EQ(Step(), TapOnLimematcha);
  Tap(Kitchen().FlavourTray(3));  // taro and lavender
  std::string error;
  ASSERT_TRUE(driver.Press("BobaSteamer", &error)) << error;
  driver.Wait(6);
  ASSERT_TRUE(driver.Release(&error)) << error;
  EXPECT_EQ(Step(), TapOnLimematcha);
  EXPECT_TRUE(Blenders().isjuiceMakersReady[3]) << "the taro blender started during the lime lesson";
  EXPECT_EQ(Steamer().PortionsShown(), 0) << "the steamer steamed before its step";
}

TEST_F(BubbleTeaLessonTest, ThePretzelOvenIsTaughtOnItsLevelAndTheLevelRunsOn) {
  PlayLevel(18, "476", 2, false);
  Global::Islevel_1_BubbleteaOnboardingDone.Set(true);
  OnBoarding& guide = *OnBoarding::Instance();
  ASSERT_EQ(guide.currentBoardingID, TapOnPretzelOven);
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_TRUE(guide.disableTimer) << "the customers' clock runs while the oven is taught";
  EXPECT_NE(Global::BubbleTeaPretzelUnlock.Get(), 0) << "the oven's level did not open the pretzel";
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand && hand->kind == HandKind::tap) << "the hand shows no oven";
  TapPoint(hand->from);
  EXPECT_TRUE(Global::Islevel_18_BubbleteaOnboardingDone.Get());
  EXPECT_TRUE(PretzelOvenMaker::instance()->ismaking) << "the tap did not start the oven";
  ExpectTheGameIsThePlayersAgain();
  EXPECT_TRUE(Customer()) << "no customer came after the lesson";
}

TEST_F(BubbleTeaLessonTest, TheBotWinsTheFirstLevelWithItsLessonOn) {
  std::string error;
  ASSERT_TRUE(playtest::OpenLevel(
      driver, {.street = BubbleTeaStreet::kCity, .level = 1, .upgrades = playtest::Upgrades::none}, &error))
      << error;
  Global::Islevel_1_BubbleteaOnboardingDone.Set(false);
  playtest::Bot bot(driver, *playtest::RecipesOf(BubbleTeaStreet::kCity));
  playtest::LevelOutcome outcome;
  ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
  EXPECT_TRUE(Global::Islevel_1_BubbleteaOnboardingDone.Get()) << "the bot played the level without its lesson";
  const auto& gestures = bot.Gestures();
  EXPECT_TRUE(std::ranges::any_of(gestures, [](const playtest::BotGesture& g) {
    return g.what == "lesson" + std::to_string(TapAndHoldOnBoba);
  })) << "the bot never held the steamer for the lesson";
  EXPECT_GE(outcome.stars, 1) << outcome.coins << " coins";
}

}  // namespace
}  // namespace kalvette::testing
