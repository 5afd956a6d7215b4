// The bot plays a pasta level in the game's own scene by touches, at a
// person's pace, and wins it with every upgrade bought.

#include <gtest/gtest.h>

#include "customers/customer_handler.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/log.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"
#include "shell/menu_fixture.h"
#include "shell/offline_fixture.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

TEST(BotNames, PatternsHoldForEveryUpgradeLevel) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"Ingredient0_3", "Ingredient0_#", true},
      {"Ingredient0_", "Ingredient0_#", false},
      {"Ingredient0_3(Clone)", "Ingredient0_#", false},
      {"Ingredient5_Cooked2_13", "Ingredient5_Cooked#_#", true},
      {"Ingredient1_Raw2Cooking", "Ingredient1_Raw#", false},
      {"Ingredient1_Raw2Cooking", "Ingredient1_Raw#Cooking", true},
      {"Appetizer", "Appetizer*", true},
      {"Main Beverage", "Main Beverage", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(playtest::NameMatches(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

class BotTest : public OfflineGameTest {};

TEST_F(BotTest, WinsASimpleLevelWithEveryUpgradeAtAPersonsPace) {
  std::string error;
  ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 3, .upgrades = playtest::Upgrades::max}, &error))
      << error;
  playtest::Bot bot(driver, *playtest::RecipesOf(0));
  playtest::LevelOutcome outcome;
  const double start = platform::Time::unscaledTime();
  ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
  const double played = platform::Time::unscaledTime() - start;
  EXPECT_EQ(outcome.stars, 3) << outcome.coins << " coins";

  // Counted on the game's clock: two gestures a second at most, each on what
  // had been in sight for 0.3 s.
  const auto& gestures = bot.Gestures();
  ASSERT_GE(gestures.size(), 6u) << "three dishes take a few touches each";
  EXPECT_LE(static_cast<double>(gestures.size()), 2 * played + 1);
  constexpr double kFrame = 1.0 / 60;
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    EXPECT_GE(gestures[i].at - gestures[i].seen, 0.3 - 1e-6) << gestures[i].what;
    if (i > 0) EXPECT_GE(gestures[i].at - gestures[i - 1].at, 0.5 - 1e-6) << gestures[i].what;
    int inOneSecond = 0;
    for (std::size_t j = i; j < gestures.size() && gestures[j].at < gestures[i].at + 1 - kFrame; ++j) ++inOneSecond;
    EXPECT_LE(inOneSecond, 2) << "from " << gestures[i].at << " s";
  }
}

// The boba steamer keeps three portions; held with three shown it makes none,
// so the bot holding it then only loses time its customers are waiting for.
TEST_F(BotTest, LeavesTheBobaSteamerAloneWhileItsPortionsAreFull) {
  std::string error;
  ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 10, .level = 38, .upgrades = playtest::Upgrades::max}, &error))
      << error;
  playtest::Bot bot(driver, *playtest::RecipesOf(10));
  playtest::LevelOutcome outcome;
  ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
  EXPECT_EQ(outcome.stars, 3) << outcome.coins << " coins";
  int presses = 0;
  for (const auto& g : bot.Gestures()) {
    if (!g.what.starts_with("start BobaSteamer")) continue;
    ++presses;
    EXPECT_NE(g.what, "start BobaSteamer with 3 coming") << "at " << g.at << " s";
  }
  EXPECT_GT(presses, 0) << "the level's teas want boba";
}

// The first empty cheesecake stand stops the level under the guide's words, and her hand opens
// the refill offer; the bot, keeping its gems, closes the offer and touches the kitchen, and plays on.
TEST_F(BotTest, PlaysOnPastTheEmptyStandsLesson) {
  std::string error;
  Global::SI_2_Count.Set(1);
  ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 26, .upgrades = playtest::Upgrades::max}, &error))
      << error;
  ASSERT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 1) << "the level's guests want cheesecake";
  ASSERT_EQ(Global::SI_2_Count.Get(), 1);
  Global::isRanOutOfCheeseOnBoardingDone.Set(false);
  Global::isRanOutOfBruschettaOnBoardingDone.Set(false);
  playtest::Bot bot(driver, *playtest::RecipesOf(0));
  playtest::LevelOutcome outcome;
  ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
  std::string seen;
  for (const auto& g : bot.Gestures()) seen += g.what + "\n";
  EXPECT_TRUE(Global::isRanOutOfCheeseOnBoardingDone.Get()) << "the stand ran out and its words were shown\n" << seen;
  EXPECT_EQ(Global::SI_2_Count.Get(), 0) << "the refill was not bought\n" << seen;
  EXPECT_GE(outcome.stars, 1);
}

// Level after level opened by the tools, as the benches play them: each result counts its own level's tips,
// so its earnings (the coins less the tips) never fall below nothing after a level of many tips.
TEST_F(BotTest, EachLevelOpenedInTurnCountsOnlyItsOwnTips) {
  std::string error;
  for (int level : {3, 1}) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = level, .upgrades = playtest::Upgrades::max}, &error))
        << error;
    playtest::Bot bot(driver, *playtest::RecipesOf(0));
    playtest::LevelOutcome outcome;
    ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
    driver.Wait(3);
    int tipped = 0;
    for (const CustomerRecord& guest : CustomerHandler::instance()->customerDetails) tipped += guest->tipAmount;
    EXPECT_GT(tipped, 0) << "served in time, the guests tip";
    const LevelResultState* result = LevelResultState::instance();
    ASSERT_TRUE(result && result->tipsEarned && result->scoreLabel);
    EXPECT_EQ(result->tipsEarned->text, std::to_string(tipped));
    EXPECT_EQ(result->scoreLabel->text, std::to_string(GameManager::coinsCollected - tipped));
  }
}

// One back key moves one screen: it pauses a running level, the next resumes it,
// and neither lets the screen it opens hear the same press.
TEST_F(BotTest, TheBackKeyPausesARunningLevelAndTheNextResumesIt) {
  std::string error;
  ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 3}, &error)) << error;
  MenuSystem& menu = *MenuSystem::instance();
  for (StateID expected : {StateID::PauseMenuState, StateID::InGameState, StateID::PauseMenuState}) {
    driver.Back();
    driver.Wait(0.5);
    EXPECT_EQ(menu.CurrentStateID(), expected);
  }
}

}  // namespace
}  // namespace kalvette::testing
