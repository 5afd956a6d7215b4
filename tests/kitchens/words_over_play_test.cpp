// A street's news at the start of a level, shown while its level runs: the
// finger that ends the words lands in the kitchen as well and picks up what it
// pressed. Words that stop the clock keep the touch to themselves.

#include <gtest/gtest.h>

#include <string>

#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "platform/world.h"
#include "playtest/level_open.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

struct WordsCase {
  const char* name;
  int city;
  int level;
  const char* order;         // the one guest's order
  const Stored<Flag>* seen;  // the words' own flag, cleared so they show
  int step;
  const char* pressed;          // what the finger presses in the kitchen
  bool levelRuns;               // the words leave the clock running
  void (*prepare)() = nullptr;  // what the kitchen needs bought for the words
};

class WordsOverPlay : public StreetPlayTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(WordsOverPlay, TheTapEndingTheWordsIsTheKitchensWhileTheLevelRuns) {
  const WordsCase& c = GetParam();
  const Street* street = Street::Of(c.city);
  ASSERT_NE(street, nullptr) << "no street " << c.city;
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  // Every lesson before these words is learnt, as for a player who reached the level.
  playtest::MarkLessonsDone();
  c.seen->Set(false);
  if (c.prepare) c.prepare();
  Global::cityID = street->City();
  OpenLevel(("City" + std::to_string(street->City() + 1)).c_str(), c.level, {{"0", "1", "90", "0", c.order}});
  const OnBoarding& guide = *OnBoarding::Instance();
  ASSERT_EQ(guide.currentBoardingID, c.step) << "the words did not show at the level's start";
  const bool clockRuns = platform::Time::timeScale() > 0 && !guide.disableTimer;
  ASSERT_EQ(clockRuns, c.levelRuns);
  driver.Wait(guide.onBoardingWaitTime + 0.2);

  std::string error;
  ASSERT_TRUE(driver.Press(c.pressed, &error)) << error;
  driver.Frames(2);
  const Kitchen* kitchen = Kitchen::Current();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(kitchen->Holding(), c.levelRuns)
      << (c.levelRuns ? "the words took the press meant for " : "the kitchen took a press under stopped words: ")
      << c.pressed;
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(0.5);
  EXPECT_NE(guide.currentBoardingID, c.step) << "the tap did not end the words";
}

// The streets whose level-start words show over play (the pasta street's are its own test's), and words
// that stop the clock.
const WordsCase kCases[] = {
    {"GrilledCorn", 6, 3, "217", &Global::isGrilledCornOnBoardingDone, grilledCornIntro, "MashedPotato_0", true},
    {"BoiledEgg", 15, 3, "0", &Global::isRamenStreetLevel3OnBoardingDone, boildEggIntro, "Onigiri_0", true},
    {"Freezer", 9, 3, "0", &Global::IsIceCreamStreetFridgeOnboardingDone, ShowFridgeOnboarding, "SourPatch_0", true,
     [] { Global::fridgeUnlockedForIceCream.Set(1); }},
    // The domes' words hold the level's clock until tapped: the press is theirs alone.
    {"Domes", 8, 5, "0", &Global::isLevel_5_OnboardingInWaffleStreetDone, DomePlate, "Banana_0", false},
};

INSTANTIATE_TEST_SUITE_P(Streets, WordsOverPlay, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvette::testing
