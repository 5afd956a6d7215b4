// A street whose lesson is due on the level being played holds the kitchen
// from the level's start: only the lesson's customer comes in, and the lesson
// starts when that customer orders. A level with no lesson due is not held.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchens/street_play_fixture.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

struct HoldCase {
  const char* what;
  int city;
  int level;
  std::vector<const Stored<Flag>*> learnt;  // lessons already behind the player
  bool held;
};

class LevelStartHolds : public StreetPlayTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LevelStartHolds, TheKitchenWaitsOnlyForADueLesson) {
  const HoldCase& c = GetParam();
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  for (const Stored<Flag>* done : c.learnt) done->Set(true);
  Global::cityID = c.city;
  const std::string scene = "City" + std::to_string(c.city + 1);
  // Nobody is due for a while, so no customer's order has started a lesson.
  OpenLevel(scene.c_str(), c.level, {{"0", "1", "90", "200", "0"}});
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_EQ(guide.onBoardingPlaying, c.held) << c.what;
  EXPECT_EQ(guide.currentBoardingID, defaultID) << c.what << ": a step showed before its customer ordered";
}

const HoldCase kCases[] = {
    {"ice cream, first level", 9, 1, {}, true},
    {"ice cream, first level learnt", 9, 1, {&Global::IsLevel1_IceCreamStreetOnboardinDone}, false},
    {"fish and chips, first level", 11, 1, {}, true},
    {"fish and chips, second level", 11, 2, {}, false},
    {"Alpine, bratwurst on the first level", 12, 1, {}, true},
    {"Alpine, rosti on the twelfth", 12, 12, {}, true},
    {"Alpine, between the two", 12, 5, {}, false},
    {"ramen, first level", 15, 1, {}, true},
    {"ramen, gyoza's level",
     15,
     11,
     {&Global::isRamenStreetLevel1OnBoardingDone, &Global::isRamenStreetLevel3OnBoardingDone},
     true},
    {"ramen, all learnt",
     15,
     11,
     {&Global::isRamenStreetLevel1OnBoardingDone, &Global::isRamenStreetLevel3OnBoardingDone,
      &Global::isRamenStreetLevel11OnBoardingDone, &Global::isRamenStreetLevel27OnBoardingDone},
     false},
    {"taco, first level", 16, 1, {}, true},
    {"taco, bowl taco past the sixth level", 16, 7, {&Global::isTacoStreetLevel1TacoOnBoardingDone}, true},
    {"taco, between lessons",
     16,
     3,
     {&Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone},
     false},
};

INSTANTIATE_TEST_SUITE_P(Streets, LevelStartHolds, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace kalvette::testing
