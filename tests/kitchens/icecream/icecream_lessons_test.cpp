// The ice cream street's lessons played by doing only what the hand shows:
// the first cone on level 1, ending with its stored flag set, the cone served
// and the game running again; and the freezer's word on level 3, which lets
// the level run.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "kitchen/product_ids.h"
#include "kitchens/icecream/icecream_play_fixture.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class IcecreamLessonTest : public IcecreamPlayTest {
 protected:
  std::vector<int> FollowHand(const Stored<Flag>& done) { return FollowTheHand(done, {.turns = 200}); }
};

TEST_F(IcecreamLessonTest, TheFirstConeIsMadeByFollowingTheHand) {
  PlayLevel(1, std::to_string(ProductIds::LSp), 2, false);  // a second customer keeps the level open
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  const std::vector<int> seen = FollowHand(Global::IsLevel1_IceCreamStreetOnboardinDone);
  EXPECT_EQ(seen, (std::vector<int>{WelcomeToTheFloatingIslands, TapOnTheCandyFlossIceCreamMaker, WaitForCandyFloss,
                                    TapOnCandyFlossWafer, TapOnTheIceCreamMakerButtonStart,
                                    TapOnTheIceCreamMakerButtonStop, ShowIceCreamOverflowMsg, ShowIceCreamMeltMsg,
                                    AddSourPatch, PickTheSourPatch, ServeIceCreamToCustomer}));
  EXPECT_TRUE(Global::IsLevel1_IceCreamStreetOnboardinDone.Get());
  EXPECT_FALSE(OnBoarding::Instance()->onBoardingPlaying) << "the lesson still holds the game";
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
  EXPECT_EQ(platform::Time::timeScale(), 1.0);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the lesson's cone was not served";
  // The lesson held the lavender cone at ready and let nothing melt it.
  EXPECT_FALSE(Makers().Ruined(0));
}

// On a squarer screen the first cone's lesson keeps the bin in view at every step, though the lesson holds it
// shut; the step that asks for the maker to be stopped finds room in the sky beside the guest, off the bin and
// the freezer, which is still locked.
TEST_F(IcecreamLessonTest, TheFirstConesLessonLeavesTheKitchensStationsInViewOnASquarerScreen) {
  StartAt({960, 720});
  PlayLevel(1, std::to_string(ProductIds::LSp), 2, false);
  ASSERT_TRUE(Customer()) << "nobody came to the counter";
  std::vector<std::string> covered;
  const auto look = [&](int step) {
    const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
    if (!panel || !panel->ActiveInHierarchy() || panel->ChildCount() == 0) return;
    const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 girl = panel->Find("Girl Object_Left")->GetComponent<platform::UiRect>()->ScreenRect();
    const auto overlaps = [](glm::vec4 a, glm::vec4 b) {
      return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    };
    std::vector<const platform::Node*> stations = {Kitchen().dustbin.Get()};
    if (step == TapOnTheIceCreamMakerButtonStop) stations.push_back(platform::FindNode("KitchenManager/Freezer"));
    for (const platform::Node* station : stations) {
      ASSERT_TRUE(station);
      const glm::vec4 r = platform::inspect::Inspect(*station).rect;
      if (overlaps(words, r) || overlaps(girl, r)) covered.push_back(std::to_string(step) + " " + station->name);
    }
  };
  const std::vector<int> seen =
      FollowTheHand(Global::IsLevel1_IceCreamStreetOnboardinDone, {.turns = 200, .onStep = look});
  EXPECT_NE(std::find(seen.begin(), seen.end(), TapOnTheIceCreamMakerButtonStop), seen.end());
  EXPECT_EQ(covered, std::vector<std::string>{});
}

// On the first level the kitchen is held from the level's start: a player who
// taps the candy-floss maker before the lesson's customer has ordered starts
// nothing, and then gets through the lesson by following the hand.
TEST_F(IcecreamLessonTest, TheFirstLevelHoldsTheKitchenUntilTheLessonCustomerOrders) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  Global::IsLevel1_IceCreamStreetOnboardinDone.Set(false);
  PlayerPrefsX::SetBool("OpenDemoBoot", true);
  Global::cityID = IcecreamStreet::kCity;
  Global::levelNumber = 1;
  Global::isGamePlayState = true;
  platform::SceneManager::Load("City10");
  driver.Frames(2);
  driver.Wait(1.2);
  LevelData::level = {{"0", "1", "90", "6", std::to_string(ProductIds::LSp)},
                      {"1", "1", "90", "85", std::to_string(ProductIds::L)}};
  LevelData::maxCustomer = 2;
  LevelData::levelTarget[0] = 5;
  driver.Wait(3.3);
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, defaultID) << "the lesson began before its customer came";
  EXPECT_TRUE(OnBoarding::Instance()->onBoardingPlaying) << "the first level does not wait for its lesson";
  Tap("CandyFlossMaker");
  driver.Frames(2);
  EXPECT_TRUE(Floss().canStartCandyFloss) << "the maker spun before the lesson's customer ordered";
  FollowHand(Global::IsLevel1_IceCreamStreetOnboardinDone);
  EXPECT_TRUE(Global::IsLevel1_IceCreamStreetOnboardinDone.Get())
      << "the lesson got stuck at " << OnBoarding::Instance()->currentBoardingID;
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

TEST_F(IcecreamLessonTest, TheFreezerIsShownOnTheThirdLevelAndTheLevelRuns) {
  Global::IsLevel1_IceCreamStreetOnboardinDone.Set(true);
  Global::fridgeUnlockedForIceCream.Set(1);
  PlayLevel(3, std::to_string(ProductIds::RSp), 2, false);
  Global::IsLevel1_IceCreamStreetOnboardinDone.Set(true);
  OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_EQ(guide.currentBoardingID, ShowFridgeOnboarding);
  EXPECT_FALSE(guide.onBoardingPlaying) << "the freezer's word holds the level";
  // A tap on the pause screen over the level leaves the word where it is.
  driver.Wait(guide.onBoardingWaitTime + 0.5);
  driver.Focus(false);
  driver.Focus(true);
  driver.Wait(0.5);
  Global::isTapped = true;
  driver.Wait(1);
  EXPECT_EQ(guide.currentBoardingID, ShowFridgeOnboarding) << "a tap on the pause screen took the word away";
  EXPECT_FALSE(Global::IsIceCreamStreetFridgeOnboardingDone.Get());
  Tap("Pause_Resume");
  GuideFigure& figure = *GuideFigure::Instance();
  for (int turn = 0; turn < 20 && !Global::IsIceCreamStreetFridgeOnboardingDone.Get(); ++turn) {
    if (figure.WantsAnyTap()) {
      driver.TouchAt(figure.AnyTapPoint(), true);
      driver.TouchAt(figure.AnyTapPoint(), false);
    }
    driver.Wait(1);
  }
  EXPECT_TRUE(Global::IsIceCreamStreetFridgeOnboardingDone.Get());
}

// A player who has opened the second level has made the first cone: its
// lesson, which ends only on the first level, does not start on a replay.
TEST_F(IcecreamLessonTest, AReplayOfTheFirstLevelPastItTeachesNothing) {
  Global::latestLevelUnlocked[IcecreamStreet::kCity] = 2;
  Global::SaveCityDetails();  // the level reads them back as it loads
  PlayLevel(1, std::to_string(ProductIds::LSp), 2, false);
  EXPECT_TRUE(Global::IsLevel1_IceCreamStreetOnboardinDone.Get());
  ASSERT_TRUE(Customer());
  driver.Wait(1.5);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, defaultID) << "the first cone was taught again";
  EXPECT_FALSE(OnBoarding::Instance()->disableTimer);
}

}  // namespace
}  // namespace kalvette::testing
