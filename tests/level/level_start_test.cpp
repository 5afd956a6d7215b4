// The start of a level: when the goal panel shows and closes, on which clock,
// and when the level begins to run.

#include <array>

#include "customers/customer_handler.h"
#include "kitchen/street_list_scope.h"
#include "level/level_fixture.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "startup/config_response.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

TEST_F(LevelTest, TheGoalPanelShowsAfterHalfASecondAndTheLevelStartsAfterItCloses) {
  EnterLevel(5);
  EXPECT_TRUE(Screen().bgOverlay->ActiveSelf()) << "the kitchen is dimmed until the level starts";
  driver.Wait(0.4);
  EXPECT_FALSE(PanelShown());
  driver.Wait(0.2);
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(Level().node().ActiveInHierarchy()) << "the level loop waits for the start";
  // Shown at 0.5 s, celebrated at 0.7 s, closing at 2.7 s, started at 3.0 s.
  driver.Wait(2.2);
  EXPECT_FALSE(Started());
  driver.Wait(0.3);
  EXPECT_TRUE(Started());
  EXPECT_FALSE(PanelShown());
}

// Behind the curtain the card comes as soon as the clouds have parted, not on a fixed count after them:
// a kitchen left dimmed with nothing on it takes the player's taps for a card they never see.
TEST_F(LevelTest, BehindTheCurtainThePanelComesAsTheCurtainOpens) {
  EnterLevel(5, /*behindCurtain=*/true);
  driver.Wait(0.4);
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(MenuSystem::isBackDisabled) << "the clouds are still over the kitchen";
  const auto clouds = [] { return MenuSystem::instance()->cloudObject->ActiveInHierarchy(); };
  for (int frame = 0; frame < 5 * 60 && (MenuSystem::isBackDisabled || clouds()); ++frame) {
    EXPECT_FALSE(PanelShown()) << "the card came under the clouds, which take its taps";
    driver.Frames(1);
  }
  ASSERT_FALSE(MenuSystem::isBackDisabled || clouds()) << "the clouds part";
  driver.Frames(2);
  EXPECT_TRUE(PanelShown()) << "the card is on the kitchen the moment the clouds have gone";
  EXPECT_FALSE(Started());
}

// The card closes on its own, or at the player's tap on it or on the dimmed kitchen around it; the
// kitchen is theirs at once then, and a tap before the card shows changes nothing.
TEST_F(LevelTest, ATapClosesTheGoalPanelAndStartsTheLevelAtOnce) {
  for (const bool onTheCard : {true, false}) {
    SCOPED_TRACE(onTheCard ? "on the card" : "on the dimmed kitchen");
    driver.Stop();
    ResetRun();
    EnterLevel(5);
    driver.Wait(0.2);
    ASSERT_FALSE(PanelShown());
    driver.TouchAt({20, 20}, true);
    driver.TouchAt({20, 20}, false);
    driver.Wait(0.7);
    ASSERT_TRUE(PanelShown()) << "a tap before the card showed did not hurry it away";
    ASSERT_FALSE(Started());
    if (onTheCard) {
      Tap("LevelGoalDisplay");
    } else {
      driver.TouchAt({20, 700}, true);
      driver.TouchAt({20, 700}, false);
    }
    driver.Frames(3);
    EXPECT_TRUE(Started()) << "the level runs the moment the card is tapped away";
    driver.Wait(0.5);
    EXPECT_FALSE(PanelShown());
  }
}

// A curtain slow to open holds the card back, and the card then stays its full time in view.
TEST_F(LevelTest, TheCardWaitsForASlowCurtainAndThenStaysItsTime) {
  EnterLevel(5, /*behindCurtain=*/true);
  // The curtain is slow on its way out: the clouds stay for three seconds.
  for (int frame = 0; frame < 3 * 60; ++frame) {
    MenuSystem::isBackDisabled = true;
    driver.Frames(1);
  }
  EXPECT_FALSE(PanelShown());
  MenuSystem::isBackDisabled = false;
  driver.Frames(2);
  EXPECT_TRUE(PanelShown());
  driver.Wait(2.1);
  EXPECT_FALSE(Started()) << "held its time once shown";
}

// The panel's hold counts real time; the start after it waits for game time to run.
TEST_F(LevelTest, WithTimeStoppedThePanelClosesOnRealTimeButTheLevelWaits) {
  EnterLevel(5);
  driver.Wait(0.8);
  ASSERT_TRUE(PanelShown());
  platform::Time::SetTimeScale(0);
  driver.Wait(2.5);
  auto* animator = Screen().levelGoalDisplay->GetComponent<platform::Animator>();
  EXPECT_NE(animator->CurrentStateName(), "PopIn") << "the panel began to close";
  EXPECT_NE(animator->CurrentStateName(), "Shown");
  EXPECT_FALSE(Started());
  platform::Time::SetTimeScale(1);
  driver.Wait(0.35);
  EXPECT_TRUE(Started());
}

TEST_F(LevelTest, ThePanelStatesTheLevelAndItsThreeGoals) {
  for (int level : {1, 20}) {
    SCOPED_TRACE(level);
    EnterLevel(level);
    driver.Wait(0.7);
    const std::string shown[] = {Screen().levelGoalText->text, Screen().levelGoalText_1->text,
                                 Screen().levelGoalText_2->text};
    EXPECT_NE(Screen().levelNoText->text.find(std::to_string(level)), std::string::npos);
    EXPECT_EQ(Screen().remainingTimeLabel->text, LevelClockText(static_cast<int>(LevelData::levelTimer)));
    // The clock holds its width as it ticks, whatever digits it reads.
    const platform::UiTextStyle& clock = Screen().remainingTimeLabel->style;
    EXPECT_NEAR(platform::UiMeasureText("01:11", clock, clock.size, 0).x,
                platform::UiMeasureText("04:54", clock, clock.size, 0).x, 0.01f);
    // Once the level runs, the stars are lit by the numbers the panel stated, each higher than the last.
    driver.Wait(3);
    ASSERT_TRUE(Started());
    for (int star = 0; star < 3; ++star) EXPECT_EQ(shown[star], std::to_string(LevelData::levelTarget[star])) << star;
    EXPECT_GT(LevelData::levelTarget[1], LevelData::levelTarget[0]);
    EXPECT_GT(LevelData::levelTarget[2], LevelData::levelTarget[1]);
  }
}

// The demo's bar ends short of its top target and marks only the stars it reaches: its card shows no
// row of stars the bar will not show, and a street level's card shows all three.
TEST_F(LevelTest, TheCardShowsAsManyStarRowsAsTheBarMarks) {
  for (const bool demo : {true, false}) {
    SCOPED_TRACE(demo ? "the demo" : "a street level");
    driver.Stop();
    ResetRun();
    // The flag is the new profile's, set as the street's scene is made.
    alsoBuild = [demo](platform::Scene&) { ServerDataHandler::SetOpenDemoLevel(demo); };
    EnterLevel(1);
    driver.Wait(0.7);
    ASSERT_TRUE(PanelShown());
    std::vector<bool> rows, marks;
    for (const auto* goal : {&Screen().levelGoalText, &Screen().levelGoalText_1, &Screen().levelGoalText_2})
      rows.push_back((*goal)->node().Parent()->Parent()->ActiveInHierarchy());
    for (const auto& star : Level().goldStar) marks.push_back(star->Parent()->ActiveInHierarchy());
    EXPECT_EQ(rows, marks) << "the card's rows of stars and the bar's marks";
    if (!demo) EXPECT_EQ(rows, (std::vector<bool>{true, true, true}));
    // The rows shown lie inside the card.
    const glm::vec4 card = Screen().levelGoalDisplay->GetComponent<platform::UiRect>()->ScreenRect();
    for (const auto* goal : {&Screen().levelGoalText, &Screen().levelGoalText_1, &Screen().levelGoalText_2}) {
      const platform::Node* row = (*goal)->node().Parent()->Parent();
      if (!row->ActiveInHierarchy()) continue;
      const glm::vec4 r = row->GetComponent<platform::UiRect>()->ScreenRect();
      EXPECT_GE(r.y, card.y);
      EXPECT_LE(r.y + r.w, card.y + card.w);
    }
  }
  ServerDataHandler::SetOpenDemoLevel(false);
}

// An exterior item that brings a guest more adds its seconds at the level's start; the card already
// reads them, so the clock behind it does not jump when the level begins.
TEST_F(LevelTest, TheClockOnTheCardIsTheClockTheLevelStartsWith) {
  // The speakers' first level brings a guest more.
  alsoBuild = [](platform::Scene&) {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    UpgradeManager::Exterior(0, 0)->upgradeLevel = 1;
  };
  EnterLevel(7);
  driver.Wait(0.7);
  ASSERT_TRUE(PanelShown());
  const std::string onTheCard = Screen().remainingTimeLabel->text;
  const std::string guests = Screen().totalCustomerRemainingLabel->text;
  for (int frame = 0; frame < 600 && !Started(); ++frame) driver.Frames(1);
  ASSERT_TRUE(Started());
  driver.Frames(1);
  const int seconds = static_cast<int>(LevelData::levelTimer);
  EXPECT_TRUE(onTheCard == LevelClockText(seconds) || onTheCard == LevelClockText(seconds - 1)) << onTheCard;
  EXPECT_EQ(guests, std::to_string(LevelData::maxCustomer));
  EXPECT_GT(CustomerHandler::ExtraCustomers(), 0) << "the speakers are up";
  UpgradeManager::Exterior(0, 0)->upgradeLevel = 0;
}

// The kitchen is not silent: its music starts with the level and keeps playing.
TEST_F(LevelTest, TheKitchenMusicPlaysThroughTheLevel) {
  StartPlaying(5);
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(sound && sound->bgMusicSource);
  platform::AudioSource& music = *sound->bgMusicSource;
  for (int frame = 0; frame < 10 * 60 && !music.IsPlaying(); ++frame) driver.Frames(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.clip, SoundClips::Load("kitchen_theme"));
  EXPECT_TRUE(music.loop);
}

TEST(GoalLines, TwoAndThreeStarGoalsFollowFromTheFirst) {
  const StreetListScope streets;
  struct Case {
    int target, city;
    GoalLines expected;
  };
  const Case cases[] = {
      {100, 1, {100, 122, 153}},
      {100, 0, {100, 122, 150}},
      {130, 1, {130, 160, 200}},
      {1, 1, {1, 0, 1}},
      {1, 0, {1, 0, 1}},
      // Rounded down, three stars would ask for less than two: the pasta street keeps 15.
      {10, 0, {10, 12, 15}},
      {10, 1, {10, 12, 15}},
  };
  for (const Case& c : cases) {
    const GoalLines g = GoalLinesFor(c.target, c.city);
    EXPECT_EQ(g.oneStar, c.expected.oneStar);
    EXPECT_EQ(g.twoStars, c.expected.twoStars) << c.target;
    EXPECT_EQ(g.threeStars, c.expected.threeStars) << c.target << " in city " << c.city;
  }
  EXPECT_EQ(LevelClockText(125), "02:05");
  EXPECT_EQ(LevelClockText(90), "01:30");
}

// The bakery's early lessons count as learnt once the street is open past the
// level that teaches them, so replaying level 1, 4 or 7 teaches nothing again.
TEST_F(LevelTest, TheBakerysLessonsCountAsLearntOnceTheStreetIsOpenPastThem) {
  const Stored<Flag>* flags[] = {&Global::isBakerFirstOrderOnBoardingDone,
                                 &Global::isBakerGlazeButterCakeOnBoardingDone, &Global::IsGlazeUnlockingOnBoardingDone,
                                 &Global::IsMeringueForGarnishingOnBoardingDone};
  struct Case {
    int opened;
    std::array<bool, 4> learnt;
  };
  for (const Case& c : {Case{1, {false, false, false, false}}, Case{4, {true, false, false, false}},
                        Case{5, {true, true, true, false}}, Case{8, {true, true, true, true}}}) {
    driver.Stop();
    ResetRun();
    for (const auto* flag : flags) flag->Set(false);
    Global::latestLevelUnlocked[3] = c.opened;
    Global::isGamePlayState = true;
    Global::cityID = 3;
    Global::levelNumber = 1;
    GameManager::levelNumber = 0;
    Start("City1");
    driver.Wait(0.5);
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(flags[i]->Get(), c.learnt[i]) << "opened " << c.opened << " lesson " << i;
  }
  Global::latestLevelUnlocked[3] = 1;
}

}  // namespace
}  // namespace kalvette::testing
