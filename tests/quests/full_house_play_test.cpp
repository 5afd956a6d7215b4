// "Full House" counts the levels won with nobody walking out, in any order: a
// won level where a customer walked out adds nothing and takes nothing away.

#include <gtest/gtest.h>

#include <string>

#include "playtest/bot.h"
#include "playtest/bot_recipes.h"
#include "playtest/level_open.h"
#include "quests/custom_achievements_manager.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class FullHousePlay : public LevelMapFixture {
 protected:
  // Plays the level at the bot's pace; the stars it won and the customers who walked out.
  std::pair<int, int> Play(int level, playtest::BotPace pace) {
    std::string error;
    EXPECT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = level}, &error)) << error;
    playtest::Bot bot(driver, *playtest::RecipesOf(0), pace);
    playtest::LevelOutcome outcome;
    EXPECT_TRUE(bot.Play(&outcome, &error)) << error;
    driver.Wait(5);  // the result screen, where the level is counted
    return {outcome.stars, Global::noOfCustomersLostInALevel};
  }
};

TEST_F(FullHousePlay, AWonLevelWhereACustomerWalkedOutIsNotCounted) {
  Global::noOfAnyLevelClearedWithoutLosingCustomer.Set(20);
  // A slow cook: the level is won, but a customer waits too long and walks out.
  const auto [slowStars, walkedOut] = Play(25, {.gap = 2.4, .react = 2.4});
  ASSERT_GT(slowStars, 0) << "the level was won";
  ASSERT_GT(walkedOut, 0) << "a customer walked out";
  EXPECT_EQ(Global::noOfAnyLevelClearedWithoutLosingCustomer.Get(), 20);
  CustomAchievementsManager::CheckAllLocked();  // as the goals screen does when it opens
  const CustomAchievements* fullHouse = CustomAchievementsManager::Find(15);
  ASSERT_NE(fullHouse, nullptr);
  EXPECT_FALSE(fullHouse->isUnlocked);
  // A clean win is the twenty-first.
  const auto [stars, lost] = Play(25, {});
  ASSERT_GT(stars, 0);
  ASSERT_EQ(lost, 0);
  EXPECT_EQ(Global::noOfAnyLevelClearedWithoutLosingCustomer.Get(), 21);
  CustomAchievementsManager::CheckAllLocked();
  EXPECT_TRUE(CustomAchievementsManager::Find(15)->isUnlocked);
}

}  // namespace
}  // namespace kalvette::testing
