// The guide's talks: when each opens, that it stops the game while open, and
// that its buttons take it to its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "playtest/driver.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/level_data.h"
#include "state/player_prefs_x.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/talks.h"

namespace kalvette::testing {
namespace {

class GuideTalks : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.offline = true;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    BuildGuideTalksInto(*platform::SceneManager::ActiveScene());
    driver.Frames(1);
    talks = LevelReselection::instance();
    ASSERT_NE(talks, nullptr);
  }
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  // Presses the open page's button by touch until the talk closes; the pages it took. Each
  // page counts itself within the talk, and only the last one's button reads "OK".
  int ReadToTheEnd() {
    int pages = 0;
    read.clear();
    while (platform::Node* next = talks->OpenButton()) {
      const std::string count = talks->pageCount->text;
      read.push_back(talks->message->text);
      const bool last = count.substr(0, count.find('/')) == count.substr(count.find('/') + 1);
      EXPECT_EQ(count.substr(0, count.find('/')), std::to_string(pages + 1));
      EXPECT_EQ(talks->buttonLabel->text, Localization::Get(last ? "ok" : "continue")) << count;
      std::string error;
      EXPECT_TRUE(driver.Tap(next->Path(), &error)) << error;
      driver.Frames(2);
      if (++pages > 10) break;
      if (talks->IsOpen() == last)
        ADD_FAILURE() << "page " << count << " and the talk " << (last ? "goes on" : "ended");
    }
    return pages;
  }

  playtest::Driver driver;
  LevelReselection* talks = nullptr;
  std::vector<std::string> read;  // the pages' words, as ReadToTheEnd met them
};

TEST_F(GuideTalks, BelowThreeStarsOpensEveryTimeAndNamesTheTarget) {
  LevelData::levelTarget = {100, 200, 1500};
  lessons::ResultBelowThreeStars(1500);
  EXPECT_FALSE(talks->IsOpen()) << "exactly the target earns the stars";
  for (int round = 0; round < 2; ++round) {
    lessons::ResultBelowThreeStars(1499);
    ASSERT_TRUE(talks->IsOpen());
    EXPECT_EQ(platform::Time::timeScale(), 0);
    EXPECT_EQ(talks->message->text.substr(0, Localization::Get("Waiting_6").size() + 5),
              Localization::Get("Waiting_6") + "1500\n");
    EXPECT_EQ(ReadToTheEnd(), 2);
    // The last page says what it takes just to pass: the one-star figure.
    EXPECT_NE(read.back().find("100"), std::string::npos) << read.back();
    EXPECT_FALSE(talks->IsOpen());
    EXPECT_EQ(platform::Time::timeScale(), 1);
  }
}

TEST_F(GuideTalks, PatienceAndExperienceTalksOpenOncePerPlayer) {
  lessons::FirstDisappointedCustomer(0.6f, false);
  lessons::FirstDisappointedCustomer(0.4f, true);
  EXPECT_FALSE(talks->IsOpen()) << "a full bar, or a customer on the way out, says nothing";
  lessons::FirstDisappointedCustomer(0.4f, false);
  ASSERT_TRUE(talks->IsOpen());
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_EQ(ReadToTheEnd(), 5);
  lessons::FirstDisappointedCustomer(0.3f, false);
  EXPECT_FALSE(talks->IsOpen());
  EXPECT_TRUE(PlayerPrefsX::GetBool("OpenDemoBoot", false));

  lessons::UpgradeGaveExperience();
  EXPECT_TRUE(PlayerPrefsX::GetBool("experience", false)) << "stored before the talk shows";
  EXPECT_EQ(ReadToTheEnd(), 2);
  lessons::UpgradeGaveExperience();
  EXPECT_FALSE(talks->IsOpen());
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// Lessons come one at a time: a customer turning impatient under the guide's step or another talk opens
// nothing, and the patience talk comes once the screen is clear again.
TEST_F(GuideTalks, ThePatienceTalkWaitsForAStepOrATalkOnScreen) {
  auto& guide = platform::SceneManager::ActiveScene()->CreateNode("OnBoarding").AddComponent<OnBoarding>();
  driver.Frames(1);
  guide.onBoardingPlaying = true;
  lessons::FirstDisappointedCustomer(0.4f, false);
  EXPECT_FALSE(talks->IsOpen()) << "not over the guide's step";
  guide.onBoardingPlaying = false;

  LevelData::levelTarget = {100, 200, 1500};
  lessons::ResultBelowThreeStars(10);
  ASSERT_TRUE(talks->IsOpen());
  lessons::FirstDisappointedCustomer(0.4f, false);
  EXPECT_EQ(ReadToTheEnd(), 2) << "the open talk keeps its own pages";
  EXPECT_FALSE(PlayerPrefsX::GetBool("OpenDemoBoot", false)) << "the patience talk is still to come";

  lessons::FirstDisappointedCustomer(0.3f, false);
  ASSERT_TRUE(talks->IsOpen());
  EXPECT_EQ(ReadToTheEnd(), 5);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace
}  // namespace kalvette::testing
