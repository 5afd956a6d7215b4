// The daily reward calendar over the game clock: days counted as whole
// calendar days across months and years, each day paid once when it comes,
// and the calendar starting over after its 28th day.

#include <nlohmann/json.hpp>

#include "bonus_fixture.h"
#include "offers/daily_reward_system.h"
#include "platform/files.h"
#include "state/session_state.h"
#include "state/stored_counters.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;

// Day n pays 100 + n coins, or n gems on a gem day.
std::string Document() {
  nlohmann::json days = nlohmann::json::array();
  for (int day = 1; day <= DailyRewardSystem::kDays; ++day) {
    const bool gems = DailyRewardSystem::IsGemDay(day);
    days.push_back({{"Coins", gems ? "0" : std::to_string(100 + day)}, {"Gems", gems ? day : 0}});
  }
  return nlohmann::json{{"Daily reward", days}}.dump();
}

class DailyReward : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    DailyRewardSystem::ResetRunStatics();
    DailyRewardSystem::ParseDailyRewardData(Document());
    Make();
  }
  void TearDown() override {
    DailyRewardSystem::ResetRunStatics();
    Global::isShowingDailyReward = false;
    BonusTest::TearDown();
  }
  void Make() {
    calendar = &platform::CreateNode("DailyReward").AddComponent<DailyRewardSystem>();
    popup = &platform::CreateNode("Popup", &calendar->node());
    calendar->dailyRewardPopUp = platform::Ref<platform::Node>(popup);
    popup->SetActive(false);
  }
  // A city-map entry on the day, closing the popup when it shows.
  int Visit(DateTime when, bool claim = true) {
    At(when);
    const int coins = GameManager::TC(), gems = GameManager::TG();
    calendar->StartCustom();
    if (claim && calendar->PopupShown()) calendar->ClaimAmount();
    Frames(40);  // the popup closes half a second after the claim
    return GameManager::TC() - coins + (GameManager::TG() - gems) * 1000;
  }
  static int Pay(int day) { return DailyRewardSystem::IsGemDay(day) ? day * 1000 : 100 + day; }
  static int Day() { return DailyRewardSystem::userCurrentDayInGame.Get(); }

  DailyRewardSystem* calendar = nullptr;
  platform::Node* popup = nullptr;
};

TEST(DailyRewardDates, DaysAreWholeCalendarDaysAcrossMonthsAndYears) {
  struct Case {
    DateTime from, to;
    int days;
  } cases[] = {
      {DateTime::Utc(2027, 1, 30, 23, 0), DateTime::Utc(2027, 2, 2, 1, 0), 3},
      {DateTime::Utc(2027, 1, 31, 12, 0), DateTime::Utc(2027, 3, 1, 8, 0), 29},   // more than a month
      {DateTime::Utc(2026, 12, 31, 23, 59), DateTime::Utc(2027, 1, 1, 0, 1), 1},  // the year's end
      {DateTime::Utc(2026, 1, 5, 10, 0), DateTime::Utc(2027, 1, 5, 9, 0), 365},   // same date, next year
      {DateTime::Utc(2027, 2, 28, 22, 0), DateTime::Utc(2027, 3, 1, 6, 0), 1},
      {DateTime::Utc(2027, 3, 4, 8, 0), DateTime::Utc(2027, 3, 4, 23, 0), 0},
      {DateTime::Utc(2027, 3, 4, 8, 0), DateTime::Utc(2027, 3, 3, 23, 0), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyRewardSystem::CalendarDayDifference(c.from, c.to), c.days)
        << c.from.ToString() << " to " << c.to.ToString();
  }
}

TEST(DailyRewardDates, TheShippedCalendarHasOneCurrencyADayAndGemsOnItsGemDays) {
  auto bytes = platform::ReadFile(std::string(KALVETTE_SOURCE_DIR) + "/assets/data/balance/shared.json");
  ASSERT_TRUE(bytes);
  const auto doc = nlohmann::json::parse(std::string(bytes->begin(), bytes->end()), nullptr, false, true);
  const auto& days = doc.at("Daily reward");
  ASSERT_EQ(days.size(), 28u);
  for (int day = 1; day <= 28; ++day) {
    const int coins = days[day - 1].at("Coins").get<int>(), gems = days[day - 1].at("Gems").get<int>();
    EXPECT_NE(coins > 0, gems > 0) << "day " << day << " pays one currency";
    EXPECT_EQ(gems > 0, DailyRewardSystem::IsGemDay(day)) << "day " << day;
  }
}

TEST_F(DailyReward, ANewPlayerStartsOnDayZeroAndIsPaidOnceADayFromTheNextDay) {
  const DateTime start = DateTime::Utc(2027, 1, 7, 9, 0);
  EXPECT_EQ(Visit(start), 0);
  EXPECT_EQ(Day(), 0);
  EXPECT_FALSE(calendar->PopupShown());

  At(start.AddDays(1));
  calendar->StartCustom();
  EXPECT_EQ(Day(), 1);
  EXPECT_TRUE(calendar->PopupShown());
  EXPECT_EQ(GameManager::TC(), Pay(1)) << "paid when the day comes";
  EXPECT_EQ(calendar->currentTC, 0) << "the wallet text shows the balance before the day";
  calendar->ClaimAmount();
  EXPECT_EQ(calendar->lastCoinIcons, 7);
  EXPECT_TRUE(FramesUntil([&] { return !calendar->PopupShown(); }, 120));
  EXPECT_EQ(GameManager::TC(), Pay(1)) << "the claim only shows the payment";

  EXPECT_EQ(Visit(start.AddDays(1).AddHours(10)), 0) << "a second entry the same day pays nothing";
  EXPECT_FALSE(calendar->PopupShown());
  EXPECT_EQ(Visit(start.AddDays(2)), Pay(2));
  EXPECT_EQ(Visit(start.AddDays(3)), Pay(3));
  EXPECT_EQ(Global::noOfDaysPlayerPlayed.Get(), 3);
}

TEST_F(DailyReward, AGapOrAMonthsEndOrAYearsEndMovesTheCalendarOneDay) {
  DateTime day = DateTime::Utc(2026, 12, 20, 18, 0);
  Visit(day);
  Visit(day = day.AddDays(1));
  ASSERT_EQ(Day(), 1);
  // Three days away: one day on, and the days in a row start again.
  EXPECT_EQ(Visit(day = day.AddDays(3)), Pay(2));
  EXPECT_TRUE(calendar->isDaySkipped);
  EXPECT_EQ(Global::noOfDaysPlayerPlayed.Get(), 0);
  // The year's end, at a minute to and a minute past midnight.
  Visit(DateTime::Utc(2026, 12, 31, 23, 59));
  EXPECT_EQ(Day(), 3);
  EXPECT_EQ(Visit(DateTime::Utc(2027, 1, 1, 0, 1)), Pay(4));
  // Forty days away, past a month's end, and back on the same day of the month.
  EXPECT_EQ(Visit(DateTime::Utc(2027, 2, 10, 0, 1)), Pay(5));
  EXPECT_EQ(Visit(DateTime::Utc(2027, 3, 10, 12, 0)), Pay(6)) << "the same day of another month is another day";
  EXPECT_EQ(Day(), 6);
}

TEST_F(DailyReward, TheCalendarsStartDateInALaterYearIsANewDayNotDayZero) {
  const DateTime start = DateTime::Utc(2026, 3, 5, 9, 0);
  Visit(start);
  Visit(start.AddDays(1));
  ASSERT_EQ(Day(), 1);
  EXPECT_EQ(Visit(DateTime::Utc(2027, 3, 5, 9, 0)), Pay(2));
  EXPECT_EQ(Day(), 2);
}

TEST_F(DailyReward, EveryDayIsPaidOnceThroughARestartAndTheCalendarStartsOverAfterDay28) {
  DateTime day = DateTime::Utc(2027, 1, 1, 10, 0);
  Visit(day);
  int paid = 0, expected = 0;
  for (int n = 1; n <= 28; ++n) {
    day = day.AddDays(1);
    At(day);
    calendar->StartCustom();
    expected += Pay(n);
    // Half the days the game is closed with the popup still up: the day is paid, and shows again.
    if (n % 2 == 0) {
      NewRun();
      DailyRewardSystem::ParseDailyRewardData(Document());
      Make();
      calendar->StartCustom();
      EXPECT_TRUE(calendar->PopupShown()) << "day " << n << " unclaimed shows again";
    }
    calendar->ClaimAmount();
    Frames(40);
    paid = GameManager::TC() + GameManager::TG() * 1000;
    ASSERT_EQ(paid, expected) << "after day " << n;
  }
  EXPECT_EQ(Day(), 0) << "day 28 claimed: the calendar starts over";
  EXPECT_EQ(Visit(day.AddHours(5)), 0);
  EXPECT_EQ(Visit(day.AddDays(1)), Pay(1));
}

TEST_F(DailyReward, AnUnclaimedDay28IsNotPaidAgainTheNextDay) {
  DateTime day = DateTime::Utc(2027, 5, 1, 10, 0);
  Visit(day);
  for (int n = 1; n <= 27; ++n) Visit(day = day.AddDays(1));
  ASSERT_EQ(Day(), 27);
  EXPECT_EQ(Visit(day = day.AddDays(1), false), Pay(28));
  NewRun();  // closed with day 28's popup up
  DailyRewardSystem::ParseDailyRewardData(Document());
  Make();
  EXPECT_EQ(Visit(day.AddDays(1)), Pay(1)) << "the calendar starts over from day 28";
  EXPECT_EQ(Day(), 1);
}

TEST_F(DailyReward, WithoutTheGameClocksReadingNothingMoves) {
  Visit(DateTime::Utc(2027, 1, 1, 10, 0));
  At(DateTime());
  calendar->StartCustom();
  EXPECT_EQ(Day(), 0);
  EXPECT_FALSE(calendar->PopupShown());
  EXPECT_EQ(Visit(DateTime::Utc(2027, 1, 2, 10, 0)), Pay(1)) << "no day is lost";
}

}  // namespace
}  // namespace kalvette::testing
