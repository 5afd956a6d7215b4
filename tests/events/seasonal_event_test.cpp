// The seasonal event's manager: the stand-in's calendar names each edition's
// dates, the buy-in sets the player's own end, the reward is paid once, and a
// finished edition gives way to the next one.

#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/ui_label.h"
#include "sandbox/event_calendar.h"
#include "shell/menu_fixture.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/key_catalogue.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

ResourceReader Calendar(platform::DateTime now) {
  auto attributes = sandbox::CalendarAttributes("seasonal_event", now);
  return [attributes](std::string_view, std::string_view name) {
    for (const auto& [key, value] : attributes)
      if (key == name) return value;
    return std::string();
  };
}

class SeasonalEventTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SeasonalEventManager::ResetRunStatics();
    Start("MainMenu");
    clock = std::make_shared<platform::FixedClock>(edition.start.AddDays(1));
    platform::Services::SetClock(clock);
    Global::latestLevelUnlocked[1] = Global::Lfirebase_allproductUnlockedIncity[1] + 1;
    Global::isPastaOnBoardingDone.Set(true);  // the event waits for the first lesson
  }
  void TearDown() override {
    Global::latestLevelUnlocked = Global::Filled(1);
    SeasonalEventManager::ResetRunStatics();
    ShellTest::TearDown();
  }
  SeasonalEventManager& Manager() { return *SeasonalEventManager::instance(); }
  void Evaluate() {
    Manager().EvaluateSeasonalEvent();
    driver.Wait(0.2);
  }
  void Fund(int coins, int gems) {
    GameManager::SetTC(coins);
    GameManager::SetTG(gems);
  }

  const sandbox::EventEdition edition = sandbox::SeasonalEdition(platform::DateTime::Utc(2027, 3, 1));
  std::shared_ptr<platform::FixedClock> clock;
};

TEST_F(SeasonalEventTest, EachEditionRunsAndPaysItsRewardOnce) {
  ASSERT_NE(SeasonalEventManager::instance(), nullptr);
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  Evaluate();
  ASSERT_TRUE(SeasonalEventManager::isSeasonalEventRunning);

  Fund(20000, 20);
  ASSERT_EQ(Manager().OnClickParticipate2(), SeasonalEventManager::BuyIn::kJoined);
  EXPECT_EQ(GameManager::TC(), 20000 - 16500);
  EXPECT_EQ(GameManager::TG(), 20 - 14);
  EXPECT_EQ(SeasonalEventManager::PlayerEndDate(), clock->Now().AddDays(5)) << "five days from the buy-in";

  EXPECT_FALSE(SeasonalEventManager::ClaimSeasonalReward(14)) << "only the series' last level pays";
  ASSERT_TRUE(SeasonalEventManager::ClaimSeasonalReward(15));
  EXPECT_EQ(GameManager::TC(), 3500 + 30000);
  EXPECT_EQ(GameManager::TG(), 6 + 30);
  EXPECT_FALSE(SeasonalEventManager::ClaimSeasonalReward(15)) << "paid once";
  EXPECT_TRUE(Global::eventStartDate.Get().empty()) << "everything resets after the reward";
  EXPECT_FALSE(Global::ShouldFetchTriggerTime.Get());

  // The service names the same edition again: it stays finished.
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  Evaluate();
  EXPECT_FALSE(SeasonalEventManager::isSeasonalEventRunning);
  EXPECT_TRUE(Global::eventStartDate.Get().empty());

  // The next edition's start date clears both flags, and it runs.
  const sandbox::EventEdition next = sandbox::SeasonalEdition(edition.end.AddDays(1));
  ASSERT_GT(next.start, edition.start);
  clock->Set(next.start.AddHours(2));
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  EXPECT_TRUE(Global::ShouldFetchTriggerTime.Get());
  EXPECT_FALSE(Global::isSeasonalEventRewardClaimed.Get());
  Evaluate();
  EXPECT_TRUE(SeasonalEventManager::isSeasonalEventRunning);
  Fund(20000, 20);
  ASSERT_EQ(Manager().OnClickParticipate2(), SeasonalEventManager::BuyIn::kJoined);
  EXPECT_TRUE(SeasonalEventManager::ClaimSeasonalReward(15));
}

// A profile wiped after its first start (the demo's account gives way to the player's)
// takes the running edition's dates again and can join it.
TEST_F(SeasonalEventTest, AWipedProfileTakesTheRunningEditionAgain) {
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  ASSERT_FALSE(Global::eventStartDate.Get().empty());
  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_TRUE(Global::eventStartDate.Get().empty());
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  EXPECT_FALSE(Global::eventStartDate.Get().empty());
  Global::isPastaOnBoardingDone.Set(true);
  Global::latestLevelUnlocked[1] = Global::Lfirebase_allproductUnlockedIncity[1] + 1;
  Evaluate();
  EXPECT_TRUE(SeasonalEventManager::isSeasonalEventRunning);
  Fund(20000, 20);
  EXPECT_EQ(Manager().OnClickParticipate2(), SeasonalEventManager::BuyIn::kJoined);
}

TEST_F(SeasonalEventTest, TheBuyInNeedsTheStreetAndTheCurrencies) {
  SeasonalEventManager::TakeDates(Calendar(clock->Now()));
  Evaluate();
  struct Case {
    int latest, coins, gems;
    SeasonalEventManager::BuyIn answer;
  };
  const int gate = Global::Lfirebase_allproductUnlockedIncity[1];
  const Case cases[] = {
      {gate, 20000, 20, SeasonalEventManager::BuyIn::kNotEligible},
      {gate + 1, 16499, 14, SeasonalEventManager::BuyIn::kNotEnoughCoins},
      {gate + 1, 16500, 13, SeasonalEventManager::BuyIn::kNotEnoughGems},
  };
  for (const Case& c : cases) {
    Global::latestLevelUnlocked[1] = c.latest;
    Fund(c.coins, c.gems);
    EXPECT_EQ(Manager().OnClickParticipate2(), c.answer);
    EXPECT_EQ(GameManager::TC(), c.coins) << "nothing is taken";
    EXPECT_FALSE(SeasonalEventManager::EventParticipated());
  }
  // Two days before the final end, the player's own end is the final end.
  Global::latestLevelUnlocked[1] = gate + 1;
  clock->Set(SeasonalEventManager::FinalEndDate().AddDays(-2));
  Fund(16500, 14);
  ASSERT_EQ(Manager().OnClickParticipate2(), SeasonalEventManager::BuyIn::kJoined);
  EXPECT_EQ(SeasonalEventManager::PlayerEndDate(), SeasonalEventManager::FinalEndDate());

  // Once the player's time runs out the next look ends the event and resets it.
  clock->Set(SeasonalEventManager::FinalEndDate().AddMinutes(1));
  driver.Wait(1.5);  // the countdown's next second sees the end
  Evaluate();
  EXPECT_FALSE(SeasonalEventManager::EventParticipated());
  EXPECT_FALSE(SeasonalEventManager::isSeasonalEventRunning);
}

// The weekly cook-off gives way to the feast on the first and third Thursdays it moves between.
TEST(SeasonalCookOffMove, TheFirstThursdayMovesToTheThirdAndTheThirdToNextMonthsFirst) {
  struct Case {
    const char* trigger;
    const char* next;
  };
  const Case cases[] = {
      {"2027-01-07 14:00:00", "2027-01-21 14:00:00"},  // first Thursday
      {"2027-01-21 14:00:00", "2027-02-04 14:00:00"},  // third Thursday
      {"2027-01-14 14:00:00", "2027-01-14 14:00:00"},  // second: stays
      {"2027-01-28 14:00:00", "2027-01-28 14:00:00"},  // fourth: stays
  };
  for (const Case& c : cases) {
    Global::ChallengeTriggerTime.Set(c.trigger);
    SeasonalEventManager::CalculateNextChallengeTriggerDate();
    EXPECT_EQ(Global::ConvertDate(Global::ChallengeTriggerTime.Get()), Global::ConvertDate(c.next)) << c.trigger;
  }
  EXPECT_EQ(Global::challangeStartDate, 4);
  EXPECT_EQ(Global::challangeStartMonth, 2);
  Global::ChallengeTriggerTime.Set("");
}

TEST_F(SeasonalEventTest, ACookOffInTheAnnouncementWindowHoldsTheFeastOrGivesWay) {
  // Announced: two days before the start, with a cook-off whose Thursday falls near the window's first day.
  clock->Set(edition.start.AddDays(-2));
  platform::DateTime thursday = edition.start.AddDays(-7);
  while (thursday.DayOfWeek() != platform::DayOfWeek::kThursday) thursday = thursday.AddDays(1);
  constexpr int kCity = 0;
  struct Case {
    const char* what;
    bool joined;
  };
  for (const Case c :
       {Case{"a cook-off the player joined holds the feast", true}, Case{"one not joined is called off", false}}) {
    SCOPED_TRACE(c.what);
    SeasonalEventManager::ResetRunStatics();
    Global::ChallengeTriggerTime.Set(Global::DateText(thursday));
    Global::cityIDForEnableChallenge.Set(kCity);
    Global::isChallangeUnlocked[kCity] = true;
    Global::isChallengeEnabled[kCity] = c.joined;
    SeasonalEventManager::TakeDates(Calendar(clock->Now()));
    Evaluate();
    driver.Wait(1.2);
    EXPECT_TRUE(SeasonalEventManager::isConflictsWithChallenge);
    EXPECT_EQ(SeasonalEventManager::UpdateSenarioConflits, c.joined);
    ASSERT_NE(Manager().AnnouncementButton.Get(), nullptr);
    EXPECT_TRUE(Manager().AnnouncementButton.Get()->ActiveSelf());
    const platform::UiLabel* timer = Manager().announcementButtonTimerText.Get();
    ASSERT_NE(timer, nullptr);
    if (c.joined) {
      EXPECT_EQ(timer->text, "Coming soon!");
      EXPECT_EQ(Global::cityIDForEnableChallenge.Get(), kCity) << "the joined cook-off goes on";
    } else {
      EXPECT_NE(timer->text, "Coming soon!") << "the feast counts down as usual";
      EXPECT_EQ(Global::cityIDForEnableChallenge.Get(), -1);
      EXPECT_FALSE(Global::isChallangeUnlocked[kCity]);
    }
  }
  Global::isChallangeUnlocked = {};
  Global::isChallengeEnabled = {};
  Global::cityIDForEnableChallenge.Set(-1);
  Global::ChallengeTriggerTime.Set("");
}

}  // namespace
}  // namespace kalvette::testing
