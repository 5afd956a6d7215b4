// The in-game achievements: what each test really reads, how the shown
// progress follows it, and the platform twins they report to.

#include <gtest/gtest.h>

#include <functional>

#include "level/player_experience.h"
#include "platform/world.h"
#include "quests/goals_fixture.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_session.h"

namespace kalvette::testing {
namespace {

using Id = CustomAchievementsIDs;
using M = CustomAchievementsManager;

// Runs the real manager on a booted game. Tests set a figure in the global counters, call Check
// for one id, then read the row through A, which hands out a reference: writing through it changes
// the manager's own table.
class AchievementsTest : public GoalsTest {
 protected:
  void SetUp() override {
    GoalsTest::SetUp();
    Boot();
  }
  void Check(Id id) { M::CheckAchievements(id); }
  CustomAchievements& A(Id id) { return Achievement(static_cast<int>(id)); }
};

TEST_F(AchievementsTest, TheShippedDocumentGivesEveryIdItsRow) {
  // The count is exact, so adding or removing a row in the document means changing it here.
  ASSERT_EQ(M::customAchievements.size(), 59u);
  EXPECT_EQ(A(Id::serveACustomers).targetProgress, 1);
  EXPECT_EQ(A(Id::serveACustomers).coins, 100);
  EXPECT_EQ(A(Id::unlock6AdditionalLocation).targetProgress, 6);
  // A second read of the document in the same run keeps the table (and what it holds).
  A(Id::serveACustomers).currentProgress = 7;
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(A(Id::serveACustomers).currentProgress, 7);
}

// What a slip wins pays a few coins and less experience than the first level-up asks: no mistake buys a
// player level and the coins that come with it.
TEST_F(AchievementsTest, ASlipPaysLessThanAPlayerLevel) {
  const int firstLevel = PlayerExperience::Curve().target.at(0);
  for (Id id : {Id::throwAwayFood, Id::leaveBurntMeal, Id::discard10DishesIntoTheRecycleBinInOneLevel,
                Id::loseALevel3TimesInARow, Id::lose50Customers, Id::burn100Dishes}) {
    SCOPED_TRACE(static_cast<int>(id));
    EXPECT_LT(A(id).xp, firstLevel);
    EXPECT_LE(A(id).coins, 100);
  }
}

// Each case sets a figure, tests one achievement and says where it stands.
struct Case {
  // Shown as the trace label when a case fails, so it says which rule the case holds.
  const char* what;
  Id id;
  std::function<void()> set;
  bool unlocked;
  // The progress expected after the check, for locked achievements as well as unlocked ones.
  int progress;
};

TEST_F(AchievementsTest, EachTestReadsItsOwnFigure) {
  // Play time moves in a step, not by minutes: 1800 seconds still shows 0, and 5400 seconds shows
  // 1 and unlocks.
  const std::vector<Case> cases = {
      {"one customer served is enough for the first", Id::serveACustomers,
       [] { Global::totalNoOfCustomersServed.Set(1); }, true, 1},
      {"a level lost three times in all, not in a row", Id::loseALevel3TimesInARow,
       [] { Global::totalNoOfTimesLevelFailed.Set(3); }, true, 3},
      {"any second street", Id::unlock1AdditionalLocation, [] { Global::citiesUnlocked[9] = true; }, true, 2},
      {"five streets besides pasta are not six", Id::unlock6AdditionalLocation,
       [] {
         // Indices 0 to 5 open six streets, yet the progress is 5 because the starting street is
         // not an additional one. The second-street case above differs: with streets 0 and 9 open
         // it shows 2, so there the starting street is counted.
         for (int c = 0; c <= 5; ++c) Global::citiesUnlocked[c] = true;
       },
       false, 5},
      {"six are", Id::unlock6AdditionalLocation,
       [] {
         for (int c = 0; c <= 6; ++c) Global::citiesUnlocked[c] = true;
       },
       true, 6},
      {"drinks below their target only move the bar", Id::serve3000Drinks,
       [] { Global::totalNoOfDrinksServed.Set(2999); }, false, 2999},
      {"a dish binned with nothing earned", Id::throwAwayFood,
       [] { Global::isDishDumpInDustbinWhileEarningZero = true; }, true, 1},
      {"half an hour of play", Id::playFor1HourStraight,
       [] { Global::gameStartTime.Set(static_cast<float>(platform::Time::time() - 1800)); }, false, 0},
      {"ninety minutes of play", Id::playFor1HourStraight,
       [] { Global::gameStartTime.Set(static_cast<float>(platform::Time::time() - 5400)); }, true, 1},
      {"no street's first truck level is worth 500 experience", Id::earn500XpFromSingleUpgrade, [] {}, false, 0},
      {"the pasta street's stars wait for its all-star list", Id::completeEveryLevelInPastaStreetWith3Stars,
       [] {
         // With the list gone, even three stars on every level must leave the achievement locked
         // at 0.
         Global::levelAllStars.erase(0);
         Global::starsAchievedPerLevel.fill(3);
       },
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: progress and open streets are put back first, then the case sets its
    // figure. Clearing the streets after c.set() would wipe what the street cases had just opened.
    M::ResetProgress();
    Global::citiesUnlocked = {};
    Global::citiesUnlocked[0] = true;
    c.set();
    Check(c.id);
    EXPECT_EQ(A(c.id).isUnlocked, c.unlocked);
    EXPECT_EQ(A(c.id).currentProgress, c.progress);
  }
}

TEST_F(AchievementsTest, ALockedStreakFollowsItsCounterDownAndAnUnlockIsStoredAndKept) {
  Global::noOfLevelClearedWithoutBurningDishInARow.Set(6);
  Check(Id::complete15LevelsInARowWithoutBurningDish);
  EXPECT_EQ(A(Id::complete15LevelsInARowWithoutBurningDish).currentProgress, 6);
  // While locked, progress copies the counter, so it drops from 6 to 0 instead of keeping the best
  // streak.
  Global::noOfLevelClearedWithoutBurningDishInARow.Set(0);  // a dish burnt: the streak starts again
  Check(Id::complete15LevelsInARowWithoutBurningDish);
  EXPECT_EQ(A(Id::complete15LevelsInARowWithoutBurningDish).currentProgress, 0);

  Global::totalNoOfCustomersServed.Set(700);
  Check(Id::serve700Customers);
  EXPECT_EQ(driver.Pref("isUnlocked10"), "1");
  EXPECT_EQ(driver.Pref("currentProgress10"), "700");
  // The counter falls far below the target after the unlock. The row must stay unlocked at 700,
  // unlike the locked streak above.
  Global::totalNoOfCustomersServed.Set(3);
  Check(Id::serve700Customers);
  EXPECT_TRUE(A(Id::serve700Customers).isUnlocked);
  EXPECT_EQ(A(Id::serve700Customers).currentProgress, 700);
}

TEST_F(AchievementsTest, TheStarCountsOfTheAsianStreetAndOfAllStreetsKeepNoProgressHere) {
  // Both streets get a list entry, so a missing list can't be the reason that progress stays put.
  Global::levelAllStars[5] = {};
  Global::levelAllStars[6] = {};
  // Levels of all streets share one array, 40 to a street, so street 5 starts at index 200 and
  // this fills 200 to 211.
  for (int i = 0; i < 12; ++i) Global::starsAchievedPerLevel[5 * 40 + i] = 3;
  // The 4 is a marker: twelve levels have three stars, so a check that wrote its count would
  // replace it.
  A(Id::CompleteAllLevelsInAsianStreetWith3Stars).currentProgress = 4;
  Check(Id::CompleteAllLevelsInAsianStreetWith3Stars);
  Check(Id::Complete250LevelsWith3Stars);
  EXPECT_EQ(A(Id::CompleteAllLevelsInAsianStreetWith3Stars).currentProgress, 4);
  EXPECT_EQ(A(Id::Complete250LevelsWith3Stars).currentProgress, 0);
  Global::starsAchievedPerLevel.fill(3);  // 960 three-star levels: the count stops at the target
  // Passing -1 counts over all streets together, and passing a street's index counts that street
  // alone.
  EXPECT_EQ(M::CalculateStarsPerCity(-1), 250);
  EXPECT_EQ(M::CalculateStarsPerCity(5), 40);
}

TEST_F(AchievementsTest, ThreeTrucksCountEachKindOfUpgradeOverDifferentStreets) {
  // The member pointer picks the row list, so one helper can raise any of the four upgrade tables
  // to its maximum.
  auto top = [](auto& table, auto rows, int city) {
    for (auto& r : table[static_cast<std::size_t>(city)].*rows) r.upgradeLevel = r.maxUpgradeLevel;
  };
  // The helper does nothing on an empty list, so each street must be shown to have ingredient rows
  // before the counts below mean anything.
  for (int city = 0; city < 16; ++city)
    ASSERT_FALSE(UpgradeManager::ingredientUpgardePerCity[static_cast<std::size_t>(city)].ingredientUpgrade.empty());
  // Products, appliances and exterior at the top on three streets; ingredients on two others.
  for (int city : {3, 4, 5}) {
    top(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city);
    top(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city);
    top(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, city);
  }
  for (int city : {0, 1})
    top(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city);
  // Products, appliances and exterior each stand at three finished streets but ingredients at two,
  // and one kind short is enough to keep it locked.
  Check(Id::fullyUpgradeThreeKalvettes);
  EXPECT_FALSE(A(Id::fullyUpgradeThreeKalvettes).isUnlocked);
  EXPECT_EQ(A(Id::fullyUpgradeThreeKalvettes).currentProgress, 0);  // no street is done in all four
  // A third street's ingredients: no single street is complete, yet every kind is done three times.
  top(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, 2);
  // Ingredients now reach three with streets 0, 1 and 2, while the other kinds have 3, 4 and 5.
  // The unlock compares the count of each kind and doesn't ask for the same streets.
  Check(Id::fullyUpgradeThreeKalvettes);
  EXPECT_TRUE(A(Id::fullyUpgradeThreeKalvettes).isUnlocked);
  // The upgrade tables are static and would carry the raised levels into later tests.
  UpgradeManager::ResetUpgradeLevel();
}

TEST_F(AchievementsTest, WhileTheDemoLevelIsDueNothingMoves) {
  ServerDataHandler::SetOpenDemoLevel(true);
  Global::totalNoOfCustomersServed.Set(5);
  Check(Id::serveACustomers);
  EXPECT_FALSE(A(Id::serveACustomers).isUnlocked);
  // The flag is switched back off so that it doesn't hold achievements still after this test.
  ServerDataHandler::SetOpenDemoLevel(false);
}

TEST_F(AchievementsTest, FourServesInAWindowUnlockQuickHandsAndFewerStartANewWindow) {
  // Three serves are one short: the check closes the window and zeroes the count, so they can't
  // add up with later serves.
  Global::noOfCustomerServedIn3Seconds = 3;
  M::CheckCustomerServedIn3Sec();
  EXPECT_FALSE(A(Id::serve4CustomerIn3Secs).isUnlocked);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 0);
  Global::noOfCustomerServedIn3Seconds = 4;
  M::CheckCustomerServedIn3Sec();
  EXPECT_TRUE(A(Id::serve4CustomerIn3Secs).isUnlocked);
}

TEST_F(AchievementsTest, TheTwinOfTwoHundredLevelsIsReportedOnceOnlineAndSignedIn) {
  // One star is enough for a level to count as completed, so 200 levels meet the target exactly.
  for (int i = 0; i < 200; ++i) Global::starsAchievedPerLevel[i] = 1;
  social->accept = false;  // the platform refuses the first report
  Check(Id::Complete200Levels);
  ASSERT_TRUE(A(Id::Complete200Levels).isUnlocked);
  // The refused attempt is still listed, but the twin stays unmarked, which is what lets a later
  // check try again.
  EXPECT_EQ(social->reports.size(), 1u);
  EXPECT_FALSE(GPAchievementManager::IsUnlocked(52));
  social->accept = true;  // the next check reports again, and this time it is kept
  GPAchievementManager::CheckGPAchievement(52);
  // The second call must add nothing: one refused and one accepted report make two in all.
  GPAchievementManager::CheckGPAchievement(52);
  EXPECT_EQ(social->reports.size(), 2u);
  EXPECT_TRUE(GPAchievementManager::IsUnlocked(52));
  driver.Wait(0.1);
  EXPECT_EQ(driver.Pref("GPAchievementisReported52"), "1");
  // Ids that only name an event report nothing.
  GPAchievementManager::CheckGPAchievement(GPAchievementID::burn100Dishes);
  EXPECT_EQ(social->reports.size(), 2u);
}

TEST_F(AchievementsTest, SignedOutNothingIsReportedUntilTheNextCheckSignedIn) {
  social->signedIn = false;
  // Street 0 and six more are open, which reaches the target of 6.
  for (int c = 0; c <= 6; ++c) Global::citiesUnlocked[c] = true;
  Check(Id::unlock6AdditionalLocation);
  EXPECT_TRUE(social->reports.empty());
  social->signedIn = true;
  // Reports the unlock that was held back while signed out, without the achievement being checked
  // again.
  GPAchievementManager::AddAchivementAgain();
  EXPECT_EQ(social->reports.size(), 1u);
}

}  // namespace
}  // namespace kalvette::testing
