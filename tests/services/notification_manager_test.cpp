#include "services/notification_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <nlohmann/json.hpp>

#include "events/seasonal_event_manager.h"
#include "offers/chinese_new_year_event.h"
#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "sandbox/native_bridge.h"
#include "save/pending_feature_values.h"
#include "services/android_native.h"
#include "services/desktop_notifications.h"
#include "services/native_classes.h"
#include "services/setting_script.h"
#include "startup/offer_sheet.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/stored_cookers.h"
#include "state/stored_session.h"

namespace kalvette {
namespace {

// Early in a month on purpose: 28 February lies three days back, yet across a month's turn.
const platform::DateTime kNow = platform::DateTime::Utc(2027, 3, 3, 10, 0, 0);

// The reminders go to the device stand-in, which keeps them instead of showing them.
class NotificationTest : public EngineTest {
 protected:
  // The reset comes before the fixed clock is set, as the clock is itself one of the services.
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::Reset();
    clock = std::make_shared<platform::FixedClock>(kNow);
    platform::Services::SetClock(clock);
    // Each argument is a variant; visiting it appends the plain value, so the device gets an array
    // such as ["old","t","m",60,7]. The lambda captures the fixture for its device, which is why
    // TearDown removes it.
    NativeClasses::Install([this](std::string_view, std::string_view method, const std::vector<NativeValue>& args) {
      nlohmann::json array = nlohmann::json::array();
      for (const NativeValue& v : args) std::visit([&](const auto& x) { array.push_back(x); }, v);
      return device.Call(method, array.dump());
    });
    Global::notificationType.reset();
  }
  void TearDown() override {
    NativeClasses::Install(nullptr);
    Global::notificationType.reset();
    EngineTest::TearDown();
    platform::Services::Reset();
  }
  // Loads a fresh scene, and with it a fresh manager, which judges the day gap while starting. A
  // global the start should see must therefore be set before this call. The reference belongs to
  // the scene and ends with the next load.
  NotificationManager& Start() {
    NotificationManager* manager = nullptr;
    LoadScene("Menu", [&](platform::Scene& scene) {
      scene.CreateNode("AndroidNative").AddComponent<AndroidNative>();
      manager = &scene.CreateNode("NotificationManager").AddComponent<NotificationManager>();
    });
    return *manager;
  }
  std::shared_ptr<platform::FixedClock> clock;
  sandbox::NativeBridge device{"en_GB.UTF-8"};
};

// The gap counts calendar days, not hours: from 23:00 on 2 March to 10:00 on 3 March is eleven
// hours, yet it counts as one day.
TEST_F(NotificationTest, AReturnIsPutDownToTheReminderOfItsDayGap) {
  struct Case {
    platform::DateTime last;
    const char* kind;  // nullptr: nothing is put down and the date stays
  };
  const Case cases[] = {
      {platform::DateTime::Utc(2027, 2, 28, 9, 0, 0), nullptr},  // a month's turn counts as no gap
      {platform::DateTime::Utc(2027, 3, 3, 1, 0, 0), nullptr},
      {platform::DateTime::Utc(2027, 3, 2, 23, 0, 0), "Local_DailyRewardReady"},
      {platform::DateTime::Utc(2027, 3, 1, 10, 0, 0), "Local_Nudge_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last.ToString());
    Global::notificationType.reset();
    Global::notificationStartDate.Set(Global::DateText(c.last));
    NotificationManager& manager = Start();
    EXPECT_EQ(Global::notificationType.value_or("none"), c.kind ? c.kind : "none");
    // The stored date moves up to now only when a reminder was credited; otherwise it keeps the
    // old start.
    EXPECT_EQ(Global::notificationStartDate.Get(), Global::DateText(c.kind ? kNow : c.last));
    (void)manager;
  }
  // Longer gaps, checked on one manager at the end of a month.
  const platform::DateTime late = platform::DateTime::Utc(2027, 3, 31, 10, 0, 0);
  clock->Set(late);
  NotificationManager& manager = Start();
  // Seen from the 31st, these days are gaps of 3, 7, 8, 15, 29 and 30. They stand on both sides of
  // the steps: 7 still gives Local_Nudge_3 and 8 gives Local_Nudge_7, 29 still gives
  // Local_Nudge_15 and 30 gives Local_Nudge_30.
  for (auto [day, kind] : {std::pair{28, "Local_Nudge_3"},
                           {24, "Local_Nudge_3"},
                           {23, "Local_Nudge_7"},
                           {16, "Local_Nudge_15"},
                           {2, "Local_Nudge_15"},
                           {1, "Local_Nudge_30"}}) {
    SCOPED_TRACE(day);
    // The call below moves this date up to the clock, so each day has to write its own again.
    Global::notificationStartDate.Set(Global::DateText(platform::DateTime::Utc(2027, 3, day, 8, 0, 0)));
    manager.CalculateDifferenceInLaunchDate();
    EXPECT_EQ(Global::notificationType.value_or(""), kind);
    EXPECT_EQ(Global::notificationStartDate.Get(), Global::DateText(late));
  }
}

TEST_F(NotificationTest, APendingUpgradeWinsOverTheDayGapAndIsPutDownOnceItIsDone) {
  Global::notificationStartDate.Set(Global::DateText(kNow - platform::TimeSpan(3, 0, 0, 0)));
  // The time is kept in seconds: 4 * 86400 is four days, against a start date three days back.
  Global::upgradeNotificationTime.Set(4 * 86400);
  NotificationManager& manager = Start();
  EXPECT_FALSE(Global::notificationType.has_value()) << "three days is not the upgrade's four";

  // Three days plus a day and an hour passes the four days. Resuming runs the check again on the
  // same manager, and the stored time goes to zero so that the upgrade is not credited twice.
  clock->Advance(platform::TimeSpan(1, 1, 0, 0));
  manager.OnApplicationPause(false);
  EXPECT_EQ(Global::notificationType.value_or(""), "Local_ExteriorUpgradeComplete");
  EXPECT_EQ(Global::upgradeNotificationTime.Get(), 0);
  EXPECT_EQ(Global::notificationStartDate.Get(), Global::DateText(clock->LocalNow()));
}

TEST_F(NotificationTest, PausingSchedulesTheUpgradeReminderOnTheDevice) {
  NotificationManager& manager = Start();
  manager.OnApplicationPause(true);
  EXPECT_TRUE(device.Notifications().empty()) << "no upgrade runs";

  Global::upgradeNotificationTime.Set(5400);
  manager.OnApplicationPause(true);
  ASSERT_EQ(device.Notifications().size(), 1u);
  const sandbox::ScheduledNotification& n = device.Notifications()[0];
  // The id is shifted by a fixed step for each language, so one reminder has a different id in
  // every language.
  EXPECT_EQ(n.id, Global::upgradeDoneNotificationID1 +
                      AndroidNative::instance()->notifIDOffset * static_cast<int>(SettingScript::languageSelected));
  EXPECT_EQ(n.secondsFromNow, 5400);
  EXPECT_EQ(n.name, "NotificationManager");
  EXPECT_FALSE(n.title.empty());
}

TEST_F(NotificationTest, EveryReminderOfAPauseStandsAndTheNextPauseReplacesThem) {
  NotificationManager& manager = Start();
  // Stands for a reminder left from an earlier pause. The exact list below has no place for it, so
  // the test fails if the pause does not clear it away.
  device.Call("setNotification", R"(["old","t","m",60,7,"Main","","","","",true,0])");
  Global::upgradeNotificationTime.Set(5400);
  // The season starts in one day, so its first reminder is due after 86400 seconds and the second
  // two days later, after 259200.
  Global::seasonalEventStartDate.Set(Global::DateText(kNow + platform::TimeSpan(1, 0, 0, 0)));
  manager.seasonalEventNotification = {
      {"SeasonStart", "notifyUpgradeDoneTitle", "notifyUpgradeDoneText1", "", 40},
      {"SeasonSecond", "notifyUpgradeDoneTitle", "notifyUpgradeDoneText2", "", 41},
  };
  manager.OnApplicationPause(true);
  const int offset = AndroidNative::instance()->notifIDOffset * static_cast<int>(SettingScript::languageSelected);
  std::vector<std::pair<int, int>> due;  // id, seconds
  for (const sandbox::ScheduledNotification& n : device.Notifications()) due.emplace_back(n.id, n.secondsFromNow);
  // The order in which the device keeps them is not part of the rule, so the pairs are sorted by
  // id before they are compared.
  std::sort(due.begin(), due.end());
  const std::vector<std::pair<int, int>> expected = {
      {Global::upgradeDoneNotificationID1 + offset, 5400}, {40 + offset, 86400}, {41 + offset, 3 * 86400}};
  EXPECT_EQ(due, expected) << "the earlier pause's reminder is gone, each of this pause's stands";

  Global::upgradeNotificationTime.Set(0);
  manager.OnApplicationPause(true);
  EXPECT_EQ(device.Notifications().size(), 2u) << "the finished upgrade's reminder is not kept";
  Global::seasonalEventStartDate.Set("");
}

// While the bus is out, its return and two later nudges are put down, two hours apart.
TEST_F(NotificationTest, ThePartyBusRemindersFollowTheCoolDownsEnd) {
  NotificationManager& manager = Start();
  // The last fields, 7 to 9, are not the ids used: the reminders go out as 100, 101 and 102 plus
  // the language's shift.
  manager.converterNotification = {
      {"BusBack", "t0", "m0", "", "7"}, {"Bus2", "t1", "m1", "", "8"}, {"Bus3", "t2", "m2", "", "9"}};
  // An end time in the future is not enough; the cool-down flag must be on as well. With an hour
  // left, the three fall due after 3600, 10800 and 18000 seconds, 7200 apart.
  save::pending::ConverterTimerEndTime.Set(Global::DateText(kNow + platform::TimeSpan(0, 1, 0, 0)));
  manager.OnApplicationPause(true);
  EXPECT_TRUE(device.Notifications().empty()) << "no trip runs";

  save::pending::IsCoolDownPeriodOn.Set(true);
  manager.OnApplicationPause(true);
  const int offset = AndroidNative::instance()->notifIDOffset * static_cast<int>(SettingScript::languageSelected);
  std::vector<std::pair<int, int>> due;  // id, seconds
  for (const sandbox::ScheduledNotification& n : device.Notifications()) due.emplace_back(n.id, n.secondsFromNow);
  std::sort(due.begin(), due.end());
  const std::vector<std::pair<int, int>> expected = {
      {100 + offset, 3600}, {101 + offset, 10800}, {102 + offset, 18000}};
  EXPECT_EQ(due, expected);
  save::pending::IsCoolDownPeriodOn.Set(false);
  save::pending::ConverterTimerEndTime.Set("");
}

// The new-year sale's dates lie in the past in this edition; the clock is put back before them.
TEST_F(NotificationTest, TheNewYearSaleRemindsOfItsFirstDaysOrOfItsEndOnceItsOfferWasSeen) {
  NotificationManager& manager = Start();
  // These ids, 900 to 906, do not reach the device: the expected ones count up from 60, and a
  // moment already past takes no number.
  for (int i = 0; i < 7; ++i) {
    manager.EventReminderNotification.push_back(
        {"NewYear" + std::to_string(i), "notifyUpgradeDoneTitle", "notifyUpgradeDoneText1", "", 900 + i});
  }
  const platform::DateTime start = platform::DateTime::Utc(2018, 5, 18, 11, 0, 0);
  const int offset = AndroidNative::instance()->notifIDOffset * static_cast<int>(SettingScript::languageSelected);
  struct Case {
    platform::TimeSpan beforeStart;  // negative: after it
    bool offerSeen;
    std::vector<std::pair<int, int>> due;  // id, seconds
  };
  const int day = 86400;
  // The seen offer's two moments are 26 May and 25 May at 20:00. Eight days in, the later one is 9
  // hours off and the earlier one has passed; nine days in, both have.
  const Case cases[] = {
      {platform::TimeSpan(0, 1, 0, 0), false, {{60, 3600}, {61, day + 3600}, {62, 2 * day + 3600}}},
      // A day and an hour in, only the third day's call is still ahead; it takes the first id.
      {-platform::TimeSpan(1, 1, 0, 0), false, {{60, day - 3600}}},
      // Once the offer was seen: eight days and nine hours, then seven days and nine hours.
      {platform::TimeSpan(0, 0, 0, 0), true, {{60, 8 * day + 9 * 3600}, {61, 7 * day + 9 * 3600}}},
      {-platform::TimeSpan(8, 0, 0, 0), true, {{60, 9 * 3600}}},
      {-platform::TimeSpan(9, 0, 0, 0), true, {}},
  };
  ServerDataConfigHandler::IsStarterPackExpired.Set(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beforeStart.TotalHours());
    // A negative span moves the clock past the start: minus eight days gives 26 May at 11:00. No
    // cleaning is needed between rows, as each pause replaces the reminders of the one before.
    clock->Set(start - c.beforeStart);
    ChineseNewYearEvent::IsChineseEventOfferShownOnce.Set(c.offerSeen);
    manager.OnApplicationPause(true);
    std::vector<std::pair<int, int>> due;
    for (const sandbox::ScheduledNotification& n : device.Notifications())
      due.emplace_back(n.id - offset, n.secondsFromNow);
    std::vector<std::pair<int, int>> expected = c.due;
    std::sort(due.begin(), due.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(due, expected);
  }
  // Until the starter pack has run out nothing of the sale is put down.
  ServerDataConfigHandler::IsStarterPackExpired.Set(false);
  // The last row left the offer marked as seen, and from here both of its moments still lie ahead,
  // so the empty list comes from the starter pack alone.
  clock->Set(start - platform::TimeSpan(0, 1, 0, 0));
  manager.OnApplicationPause(true);
  EXPECT_TRUE(device.Notifications().empty());
  ChineseNewYearEvent::IsChineseEventOfferShownOnce.Set(false);
}

TEST_F(NotificationTest, TheDesktopShowsEachReminderOnceWhenItFallsDue) {
  DesktopNotifications& desktop = DesktopNotifications::Get();
  std::vector<int> shown;
  desktop.SetShower([&shown](const DesktopNotifications::Reminder& r) { shown.push_back(r.id); });
  Start();
  desktop.Schedule(2, "Upgrade", "done", 5400);
  desktop.Schedule(40, "Season", "starts", 60);
  // Both times for id 2 have passed by the second advance, 7260 seconds in, so a kept first entry
  // would show up as an extra 2 in the list.
  desktop.Schedule(2, "Upgrade", "done", 7200);  // the same id replaces the earlier one
  Frames(1);
  EXPECT_TRUE(shown.empty());
  clock->Advance(platform::TimeSpan(0, 0, 1, 0));
  // Reminders are shown as frames run, not when the clock moves. The second frame would reveal one
  // shown twice.
  Frames(2);
  EXPECT_EQ(shown, std::vector<int>{40});
  clock->Advance(platform::TimeSpan(0, 2, 0, 0));
  Frames(2);
  EXPECT_EQ(shown, (std::vector<int>{40, 2}));
  desktop.Schedule(5, "Bus", "back", 10);
  // Cancelled before its ten seconds are up, the bus reminder must stay silent even an hour later.
  desktop.CancelAll();
  clock->Advance(platform::TimeSpan(0, 1, 0, 0));
  Frames(2);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(desktop.Pending().empty());
  // The shower holds a reference to the local list and the notifications object outlives the test,
  // so it has to be taken out here.
  desktop.SetShower({});
}

// The limit is 72 hours from the cooker's own start. At 71 hours the first offer stands while the
// second, at 73, is withdrawn; two hours later the first has reached 73 as well. The check runs as
// part of a pause.
TEST_F(NotificationTest, EachCookerOfferRunsOutThreeDaysAfterItsOwnStart) {
  NotificationManager& manager = Start();
  Global::isAutoCookerUnlockedForPasta.Set(true);
  Global::isAutoCookerUnlockedForMaxicon.Set(true);
  Text::Write("startDateAutoCookerTimer", Global::DateText(kNow - platform::TimeSpan(0, 71, 0, 0)));
  Text::Write("startDateAutoCookerTimerTexMex", Global::DateText(kNow - platform::TimeSpan(0, 73, 0, 0)));
  manager.OnApplicationPause(true);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForPasta.Get());
  EXPECT_FALSE(Global::isAutoCookerUnlockedForMaxicon.Get());

  clock->Advance(platform::TimeSpan(0, 2, 0, 0));
  manager.OnApplicationPause(true);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForPasta.Get());
}

// A unit the conversion does not know leaves the number as it is, so 5 "Weeks" gives 5.
TEST(NotificationUnits, SecondsOfEachUnit) {
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(2, "Days"), 172800);
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(3, "Hours"), 10800);
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(4, "Minutes"), 240);
  EXPECT_EQ(NotificationManager::ConvertTimeToSeconds(5, "Weeks"), 5);
}

}  // namespace
}  // namespace kalvette
