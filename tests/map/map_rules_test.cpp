// The map's counting and the weekly challenge's calendar, without a scene:
// what each street counts, which level is open, and when a challenge opens,
// ends and is paid.

#include <set>

#include <gtest/gtest.h>

#include "analytics/analytics_manager.h"
#include "app/all_streets.h"
#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_progress.h"
#include "map/map_tables.h"
#include "map/weekly_challenge.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "sandbox/challenge_calendar.h"
#include "startup/city_download_popup.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"

namespace kalvette::testing {
namespace {

using CityProgress::Board;

class MapRules : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() {
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerChallangeLevel = {};
    Global::isChallangeCompleted = {};
    Global::isChallangeUnlocked = {};
    Global::isChallengeEnabled = {};
    Global::isChallangeRewardClaimed = {};
    Global::cityIDForEnableChallenge.Set(-1);
    Global::ChallengeTriggerTime.Set("");
    WeeklyChallenge::IsChallengeForCurrentWeekCompleted.Set(false);
    WeeklyChallenge::CompletedChallengeWindow.Set("");
    WeeklyChallenge::pickList.clear();
    WeeklyChallenge::pickListFilled = false;
    Global::IsAllChallengeCompleteOnce.Set(false);
    Global::preCityIDForEnableChallenge = -1;
    Global::citiesUnlocked = {};
    Global::Lfirebase_Unlocked = {};
    Global::seg_container = {};
    Global::seg_temp_container = {};
    SeasonalEventManager::isConflictsWithChallenge = false;
    Global::isCarnivalChallengeOn = false;
    Global::cityID = 0;
  }
  // The mode on, a player past level 3, no challenge chosen yet: the map's next look chooses one.
  static int Choose() {
    Global::isCarnivalChallengeOn = true;
    PlayerExperience::SetPL(5);
    Global::cityIDForEnableChallenge.Set(-1);
    WeeklyChallenge::ChooseCity();
    return WeeklyChallenge::City();
  }
  // The next start of the game: the pick list is made again.
  static void NextStart() {
    WeeklyChallenge::pickList.clear();
    WeeklyChallenge::pickListFilled = false;
  }
  AllStreets streets;
};

TEST_F(MapRules, TheSpaceStreetCountsItsThirtyLevelsAndEveryStreetHasItsOwnName) {
  for (int i = 0; i < 40; ++i) Global::starsAchievedPerLevel[14 * 40 + i] = 3;  // the ten beyond are never played
  EXPECT_EQ(MapTables::LevelsIn(14), 30);
  EXPECT_EQ(MapTables::MaxStars(14), 90);
  const CityProgress::Counts space = CityProgress::Count(14);
  EXPECT_EQ(space.levelsWithStars, 30);
  EXPECT_EQ(space.stars, 90);
  EXPECT_TRUE(CityProgress::AllComplete(14, true));
  EXPECT_EQ(MapTables::LevelsIn(15), 40);
  EXPECT_EQ(MapTables::LevelsIn(17), 0) << "no street past the taco street";

  // Every street, the ramen and taco streets too, shows its own name.
  std::set<std::string> names;
  for (int city = 0; city < MapTables::kStreets; ++city) {
    const std::string key = MapTables::NameKey(city);
    EXPECT_FALSE(key.empty()) << city;
    names.insert(key);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(MapTables::kStreets));
  EXPECT_EQ(MapTables::NameKey(15), CityNameKey(15));
  EXPECT_EQ(MapTables::NameKey(16), CityNameKey(16));
}

TEST_F(MapRules, ALevelIsOpenWhenTheOneBeforeHasAStar) {
  Global::starsAchievedPerLevel[2 * 40 + 0] = 2;
  Global::starsAchievedPerLevel[2 * 40 + 1] = 1;
  struct Case {
    int city;
    Board board;
    int index;
    bool open;
  };
  const Case cases[] = {
      {2, Board::kNormal, 0, true},      {2, Board::kNormal, 2, true},     {2, Board::kNormal, 3, false},
      {2, Board::kNormal, -1, false},    {2, Board::kNormal, 40, false},   {14, Board::kNormal, 30, false},
      {2, Board::kChallenge, 0, true},   {2, Board::kChallenge, 1, false}, {2, Board::kChallenge, 15, false},
      {12, Board::kChallenge, 0, false},  // no challenge is ever held past the bubble tea street
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CityProgress::IsOpen(c.city, c.board, c.index), c.open) << c.city << " " << c.index;
  }
  EXPECT_EQ(CityProgress::NextToPlay(2, Board::kNormal), 2);
}

TEST_F(MapRules, TheChallengeWindowIsAnnouncedThreeDaysAheadAndOpenForFour) {
  const platform::DateTime t = platform::DateTime::Utc(2027, 1, 7);
  Global::ChallengeTriggerTime.Set(Global::DateText(t));
  const std::pair<double, WeeklyChallenge::Phase> cases[] = {
      {-3.5, WeeklyChallenge::Phase::kNone}, {-2, WeeklyChallenge::Phase::kAnnounced},
      {0, WeeklyChallenge::Phase::kOpen},    {3.99, WeeklyChallenge::Phase::kOpen},
      {4, WeeklyChallenge::Phase::kOver},
  };
  for (auto [days, phase] : cases) EXPECT_EQ(WeeklyChallenge::PhaseAt(t.AddDays(days)), phase) << days;

  // The service's next trigger is taken only once the stored window is over.
  WeeklyChallenge::AdoptTrigger("2027-01-21 00:00:00", t.AddDays(2));
  EXPECT_EQ(Global::ChallengeTriggerTime.Get(), Global::DateText(t));
  WeeklyChallenge::AdoptTrigger("not a date", t.AddDays(5));
  EXPECT_EQ(Global::ChallengeTriggerTime.Get(), Global::DateText(t));
  WeeklyChallenge::AdoptTrigger("2027-01-21 00:00:00", t.AddDays(5));
  EXPECT_EQ(Global::ChallengeTriggerTime.Get(), "2027-01-21 00:00:00");
}

TEST_F(MapRules, TheServicesCalendarNamesTheFirstAndThirdThursdays) {
  const std::pair<platform::DateTime, std::string> cases[] = {
      {platform::DateTime::Utc(2027, 1, 5, 9), "2027-01-07 00:00:00"},    // announced
      {platform::DateTime::Utc(2027, 1, 10, 23), "2027-01-07 00:00:00"},  // open, its last day
      {platform::DateTime::Utc(2027, 1, 11, 0), "2027-01-21 00:00:00"},   // over: the third Thursday
      {platform::DateTime::Utc(2027, 1, 26, 12), "2027-02-04 00:00:00"},  // into the next month
      {platform::DateTime::Utc(2027, 12, 30, 12), "2028-01-06 00:00:00"},
  };
  for (const auto& [now, trigger] : cases) EXPECT_EQ(sandbox::CurrentCookOffText(now), trigger) << now.ToString();
}

TEST_F(MapRules, TheChoiceDrawsFromTheStreetsOpenWhenTheGameStartedAndNeverChoosesOneShut) {
  Global::citiesUnlocked[6] = true;  // the pasta street is open from the start
  std::set<int> chosen;
  for (int draw = 0; draw < 20; ++draw) {
    const int city = Choose();
    chosen.insert(city);
    Global::preCityIDForEnableChallenge = city;
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 6})) << "only streets bought, each in turn";
  // A street bought later in the same run waits for the next start, and one won meanwhile is not chosen
  // again (its reward would be paid again at once): the one just played is chosen again, the only one left.
  Global::isChallangeCompleted[6] = true;
  Global::citiesUnlocked[2] = true;
  Global::preCityIDForEnableChallenge = 0;
  for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(Choose(), 0) << "bought after the list was made, or won";
  NextStart();
  EXPECT_EQ(Choose(), 2) << "neither the street just played nor the won one";
}

TEST_F(MapRules, OnceEveryStreetWonAChallengeEachLaterChoiceOpensThemAllAgain) {
  Global::citiesUnlocked[1] = true;
  Global::isChallangeCompleted[0] = Global::isChallangeCompleted[1] = true;
  Global::starsAchievedPerChallangeLevel[0] = 3;
  EXPECT_NE(Choose(), -1) << "both won: they start over";
  EXPECT_TRUE(Global::IsAllChallengeCompleteOnce.Get());
  EXPECT_FALSE(Global::isChallangeCompleted[0]);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[0], 0);
  // Later, with one street won again and one not: the mark stays and the win is cleared once more,
  // so both may be chosen.
  NextStart();
  Global::isChallangeCompleted[1] = true;
  Global::starsAchievedPerChallangeLevel[15] = 2;
  Global::preCityIDForEnableChallenge = 0;
  EXPECT_EQ(Choose(), 1);
  EXPECT_FALSE(Global::isChallangeCompleted[1]);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[15], 0);
}

TEST_F(MapRules, AChoiceMarksEachOpenStreetOnceAndLeavesTheStreetsCompletionReportsTheirOwnSegments) {
  Global::citiesUnlocked[7] = true;   // its segment is the second street's completion's
  Global::citiesUnlocked[15] = true;  // past the challenge streets, but counted
  ASSERT_NE(Choose(), -1);
  for (int city : {0, 7, 15}) EXPECT_TRUE(Global::Lfirebase_Unlocked[city]) << city;
  EXPECT_FALSE(Global::Lfirebase_Unlocked[1]) << "not bought";
  EXPECT_TRUE(Global::seg_container[0] && Global::seg_temp_container[0]);
  EXPECT_TRUE(Global::seg_container[15]);
  EXPECT_FALSE(Global::seg_container[7]) << "the second street's completion is still to be reported";
  Global::Lfirebase_Unlocked = {};
  Global::LoadLFiredUnlock();
  EXPECT_TRUE(Global::Lfirebase_Unlocked[7]) << "stored";
}

TEST_F(MapRules, NoStreetIsChosenWhileTheSeasonalEventHoldsTheWindow) {
  SeasonalEventManager::isConflictsWithChallenge = true;
  EXPECT_EQ(Choose(), -1);
  SeasonalEventManager::isConflictsWithChallenge = false;
  EXPECT_EQ(Choose(), 0);
}

TEST_F(MapRules, TheRewardMarksTheChallengesStreetAndIsPaidOnce) {
  Global::cityIDForEnableChallenge.Set(2);
  Global::isChallangeUnlocked[2] = true;
  Global::isChallengeEnabled[2] = true;
  Global::cityID = 5;  // the player is looking at another street
  for (int i = 0; i < 14; ++i) Global::starsAchievedPerChallangeLevel[2 * 15 + i] = 1;
  EXPECT_FALSE(WeeklyChallenge::PayIfWon(false)) << "14 of 15 won";
  Global::starsAchievedPerChallangeLevel[2 * 15 + 14] = 2;
  ASSERT_TRUE(WeeklyChallenge::PayIfWon(false));
  EXPECT_TRUE(Global::isChallangeCompleted[2]);
  EXPECT_FALSE(Global::isChallangeCompleted[5]);
  EXPECT_EQ(WeeklyChallenge::City(), -1);
  EXPECT_FALSE(WeeklyChallenge::PayIfWon(true)) << "nothing is paid twice";
}

// The buy-in's spend and the reward's gift are reported with every figure of
// their own: nothing of the purchase reported before them goes out again.
TEST_F(MapRules, TheBuyInAndTheRewardReportTheirOwnFigures) {
  const int city = 2;
  Global::cityIDForEnableChallenge.Set(city);
  Global::isChallangeUnlocked[city] = true;
  const int first = city * Global::kLevelsPerCity;
  for (int i = 0; i < WeeklyChallenge::RequiredLevels(city); ++i) Global::starsAchievedPerLevel[first + i] = 1;
  GameManager::SetTC(Global::challengeCoinCost[city]);
  GameManager::SetTG(Global::challengeGemCost[city]);
  // What the last purchase left behind.
  Global::gcSunkDouble = 999;
  Global::pcSunkDouble = 99;
  Global::upgradeName = "Loc1_lamp_Lev2";
  Global::itemCurrentUpgradeLevel = 2;
  Global::currencySunkNameForSwrve = "upgrade.Pasta Street.external.lamp.level_02";
  ASSERT_EQ(WeeklyChallenge::Participate(city), WeeklyChallenge::BuyIn::kBought);
  EXPECT_EQ(Global::sinkType, "Challenge Mode Buy In");
  EXPECT_EQ(Global::gcSunkDouble, Global::challengeCoinCost[city]);
  EXPECT_EQ(Global::pcSunkDouble, Global::challengeGemCost[city]);
  EXPECT_EQ(Global::upgradeName, MapTables::AnalyticsName(city));
  EXPECT_EQ(Global::itemCurrentUpgradeLevel, 0);
  EXPECT_EQ(Global::currencySunkNameForSwrve, "challenge_mode_unlock." + AnalyticsManager::GetCityNameBasedOnID(city));

  Global::gcSourcedDouble = 999;
  Global::pcSourcedDouble = 99;
  Global::sourceName = "Pasta Street";
  Global::offerID = "offer";
  const int coinsBefore = Global::monetizedGCCollection.Get();
  const int paidBefore = Global::challengeCountForAnalytics.Get();
  for (int i = 0; i < 15; ++i) Global::starsAchievedPerChallangeLevel[city * 15 + i] = 1;
  const auto reward = WeeklyChallenge::PayIfWon(false);
  ASSERT_TRUE(reward);
  EXPECT_EQ(Global::sourceType, "Challenge Mode Reward");
  EXPECT_EQ(Global::gcSourcedDouble, reward->coins);
  EXPECT_EQ(Global::pcSourcedDouble, reward->gems);
  EXPECT_EQ(Global::sourceName, MapTables::AnalyticsName(city));
  EXPECT_EQ(Global::offerID, "null");
  EXPECT_EQ(Global::pitchID, std::to_string(paidBefore + 1));
  EXPECT_EQ(Global::monetizedGCCollection.Get(), coinsBefore + reward->coins);
}

}  // namespace
}  // namespace kalvette::testing
