/*
 * Schedules the phone's reminders when the game pauses and, on the way back, decides which kind of
 * reminder the return is credited to. A pause runs SetNotifications, which clears the old schedule
 * and goes through the kinds; those with something due hand a delay in seconds to Send, which
 * passes it to AndroidNative. OnEnable, unpausing and regained focus run
 * CalculateDifferenceInLaunchDate instead, which measures from the stored notificationStartDate.
 * The two paths meet in upgradeNotificationTime: a delay for the pause, a threshold for the
 * return.
 */
#include "services/notification_manager.h"

#include <exception>
#include <vector>

#include "events/seasonal_event_manager.h"
#include "kitchen/street.h"
#include "offers/chinese_new_year_event.h"
#include "offers/coin_to_gem_converter.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "services/android_native.h"
#include "services/desktop_notifications.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_events.h"
#include "state/stored_session.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

platform::DateTime DeviceNow() { return platform::Services::Clock().LocalNow(); }

// An offer window of an automatic cooker lasts three days from its own start.
constexpr double kAutoCookerWindowHours = 72;

int WholeSeconds(platform::TimeSpan span) { return static_cast<int>(span.TotalMilliseconds() / 1000); }

bool OnTheFirstStreet() {
  const Street* street = Street::Of(Global::cityID);
  return street && street->FirstRoad();
}

bool TutorialRunsEarly() {
  return TutorialStepRunning() && OnTheFirstStreet() && Global::latestLevelUnlocked.front() <= 4;
}

}  // namespace

NotificationManager::NotificationManager() {
  UpgradeNotification upgrade;
  upgrade.notificationName = "ExteriorUpgrade";
  upgrade.notificationTitle1 = "notifyUpgradeDoneTitle";
  upgrade.notificationMessage1 = "notifyUpgradeDoneText1";
  upgrade.notificationDescription = {"notifyUpgradeDoneText1", "notifyUpgradeDoneText2", "notifyUpgradeDoneText3"};
  upgradeNotification.push_back(upgrade);
  incompleteOnboardingNotification.push_back({.minutes = 30});
  dailyRewardNotification.push_back({.day = 1});
  // The seasonal, new-year and party-bus records come with their features.
}

// The unit must match exactly; any other text returns the amount unchanged, as if it were already
// seconds. 30 with "Minutes" gives 1800. The product is an int, so "Days" fits up to 24855.
int NotificationManager::ConvertTimeToSeconds(int amount, std::string_view unit) {
  if (unit == "Days") return amount * 86400;
  if (unit == "Hours") return amount * 3600;
  if (unit == "Minutes") return amount * 60;
  return amount;
}

void NotificationManager::Awake() { platform::SceneManager::DontDestroyOnLoad(node()); }

void NotificationManager::OnEnable() {
  // The first run has no date yet: seeding it with now makes the call below measure next to
  // nothing and report no return.
  if (Global::notificationStartDate.Get().empty()) Global::notificationStartDate.Set(Global::DateText(DeviceNow()));
  CalculateDifferenceInLaunchDate();
}

// The game clock closes its own session on pause, loss of focus and quit.
void NotificationManager::OnApplicationPause(bool paused) {
  if (paused)
    SetNotifications();
  else
    CalculateDifferenceInLaunchDate();
}

void NotificationManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  if (CoinToGemConverter* converter = CoinToGemConverter::instance()) converter->counter = 0;
  // Unpausing and regaining focus may both get here. Once the first call has credited the return
  // it moves the stored date to now, so the second finds almost no time gone.
  CalculateDifferenceInLaunchDate();
}

void NotificationManager::Update() { DesktopNotifications::Get().ShowDue(); }

void NotificationManager::SetNotifications() {
  // Without a server time the method leaves before the cancel, so the schedule of an earlier pause
  // stays in place.
  if (SessionHandler::CurrentTimeFromServer().IsUnset()) return;
  // Every pause schedules afresh: what an earlier pause left is cleared once,
  // here, so that each reminder of this pause stands beside the others.
  if (AndroidNative* native = AndroidNative::instance()) native->CancelAllNotification();
  SetNotificationAccordingToOverallPriority();
}

// Only the if chain in the middle ranks anything, taking at most one branch. NudgeKind and the
// four kinds after it run whichever branch was taken.
void NotificationManager::SetNotificationAccordingToOverallPriority() {
  const platform::DateTime now = DeviceNow();
  Global::LoadnotificationDateForChallenge();
  const int city = Global::cityIDForEnableChallenge.Get();
  const bool cityKnown = city >= 0 && city < static_cast<int>(Global::notificationDateForChallenge.size());
  // Copying the trigger time into the city's own slot and saving it lets a later pause find the
  // date even when ChallengeTriggerTime has become empty.
  if (cityKnown && !Global::ChallengeTriggerTime.Get().empty()) {
    Global::notificationDateForChallenge[static_cast<std::size_t>(city)] = Global::ChallengeTriggerTime.Get();
    Global::SavenotificationDateForChallenge(city);
  }
  if (cityKnown && !Global::notificationDateForChallenge[static_cast<std::size_t>(city)].empty()) {
    challangeDate = Global::ConvertDate(Global::notificationDateForChallenge[static_cast<std::size_t>(city)]) - now;
    isTriggerChallange = true;
  }
  if (challangeDate.TotalDays() > 1 || city == -1) DailyRewardKind();

  const bool tutorial = TutorialRunsEarly();
  if (tutorial) {
    IncompleteOnboardingKind();
  } else if (Global::isAutoCookerUnlockedForPasta.Get() && !Global::isAutoCookerPurchased.Get()) {
    LimitedEventKind();
  } else if (Global::isAutoCookerUnlockedForMaxicon.Get() && !Global::isAutoCookerPurchasedForMaxicon.Get()) {
    LimitedEventKind();
  } else if (city != -1) {
    if ((cityKnown && Global::isChallangeUnlocked[static_cast<std::size_t>(city)]) || isTriggerChallange)
      LimitedEventKind();
  } else if (isTriggerChallange) {
    LimitedEventKind();
  }

  NudgeKind(tutorial);
  ExteriorUpgradeKind();
  SeasonalEventKind();
  ChineseNewYearKind();
  PartyBusKind();
}

// Worked out for the reports of a later edition; nothing is sent.
void NotificationManager::DailyRewardKind() {
  if (!dailyRewardNotification.empty()) (void)ConvertTimeToSeconds(dailyRewardNotification[0].day, "Days");
}

void NotificationManager::IncompleteOnboardingKind() {
  try {
    if (!incompleteOnboardingNotification.empty())
      (void)ConvertTimeToSeconds(incompleteOnboardingNotification[0].minutes, "Minutes");
  } catch (const std::exception& e) {
    platform::LogWarning("tutorial reminder: {}", e.what());
  }
}

// Sends nothing; an automatic cooker's offer that ran out is locked again.
void NotificationManager::LimitedEventKind() {
  try {
    const platform::DateTime now = DeviceNow();
    for (std::size_t i = 0; i < 2; ++i) {
      const Global::AutoCooker& cooker = Global::kAutoCookers[i];
      const std::string start = Text::Read(cooker.dateKey, "");
      if (start.empty()) continue;
      const platform::DateTime from = Global::ConvertDate(start);
      // An unset start is skipped, so a cooker is not locked on a window that has no real
      // beginning.
      if (from.IsUnset()) continue;
      const platform::DateTime end = from + platform::TimeSpan::FromHours(kAutoCookerWindowHours);
      // A window begun on Monday at 10:00 ends on Thursday at 10:00; after that an unbought cooker
      // loses its unlocked flag, and with it the branch that the pause takes for it. A purchased
      // cooker keeps the flag.
      if (end < now && cooker.unlocked.Get() && !cooker.purchased.Get()) cooker.unlocked.Set(false);
    }
  } catch (const std::exception&) {
  }
}

void NotificationManager::NudgeKind(bool tutorial) {
  if (tutorial) notificationID += static_cast<int>(nudgeOnboardingNotification.size());
}

void NotificationManager::ExteriorUpgradeKind() {
  try {
    UpgradeManager::CalculateUpgradeNotificationTime();
    const int seconds = Global::upgradeNotificationTime.Get();
    if (seconds == 0 || upgradeNotification.empty()) return;
    const UpgradeNotification& record = upgradeNotification[0];
    std::string message = record.notificationMessage1;
    if (!record.notificationDescription.empty()) {
      // With three texts the pick has to be 0, 1 or 2, so this relies on Range leaving out its
      // upper end. notificationMessage1 remains the text when the list is empty.
      const int pick = platform::GameRandom().Range(0, static_cast<int>(record.notificationDescription.size()));
      message = record.notificationDescription[static_cast<std::size_t>(pick)];
    }
    Send(record.notificationTitle1, message, seconds, Global::upgradeDoneNotificationID1, "notify_icon_small",
         notificationSound);
  } catch (const std::exception& e) {
    platform::LogWarning("upgrade reminder: {}", e.what());
  }
}

// Year 1 while no edition has been announced.
static platform::DateTime SeasonalEventStart() { return SeasonalEventManager::StartDate(); }

void NotificationManager::SeasonalEventKind() {
  const platform::DateTime start = SeasonalEventStart();
  if (start.Year() == 1 || seasonalEventNotification.size() < 2) return;
  const platform::DateTime now = DeviceNow();
  const SeasonalEventNotification& first = seasonalEventNotification[0];
  const SeasonalEventNotification& second = seasonalEventNotification[1];
  if (start > now)
    Send(first.notificationTitle, first.notificationMessage, WholeSeconds(start - now), first.notificationId,
         "notify_icon_small", notificationSound);
  // The second reminder falls two days after the start and is tested by itself: a pause one day
  // into the event skips the first and sets this one 86,400 seconds ahead.
  const platform::DateTime later = start + platform::TimeSpan(2, 0, 0, 0);
  if (later > now)
    Send(second.notificationTitle, second.notificationMessage, WholeSeconds(later - now), second.notificationId,
         "notify_icon_small", notificationSound);
}

// The new-year sale's reminders: its first three days, or, once its offer has been seen, two
// late calls near its end. Only those still ahead are put down, each under the next free id.
void NotificationManager::ChineseNewYearKind() {
  if (!ServerDataConfigHandler::IsStarterPackExpired.Get()) return;
  struct Due {
    std::size_t entry;
    platform::TimeSpan after;
  };
  // Each entry pairs an index into EventReminderNotification with days, hours, minutes and seconds
  // after the start. The late pair is not in time order: record 3 comes at 8 days 9 hours, record
  // 6 at 7 days 9 hours.
  const std::vector<Due> plan =
      ChineseNewYearEvent::IsChineseEventOfferShownOnce.Get()
          ? std::vector<Due>{{3, platform::TimeSpan(8, 9, 0, 0)}, {6, platform::TimeSpan(7, 9, 0, 0)}}
          : std::vector<Due>{{0, {}}, {1, platform::TimeSpan(1, 0, 0, 0)}, {2, platform::TimeSpan(2, 0, 0, 0)}};
  const platform::DateTime start = Global::ConvertDate(ChineseNewYearEvent::startDateChineseEvent);
  if (start.IsUnset()) return;
  const platform::DateTime now = DeviceNow();
  int id = Global::chineseNotificationStartID;
  for (const Due& due : plan) {
    // A record list shorter than the plan ends the reminders quietly.
    if (due.entry >= EventReminderNotification.size()) return;
    const platform::DateTime at = start + due.after;
    // Moves on rather than stopping, since a later entry can still be ahead. In the early plan,
    // paused 36 hours after the start, entries 0 and 1 are past, while entry 2 is 43,200 seconds
    // ahead and takes the first id.
    if (!(at > now)) continue;
    const SeasonalEventNotification& record = EventReminderNotification[due.entry];
    Send(record.notificationTitle, record.notificationMessage, WholeSeconds(at - now), id++, "notify_icon_small",
         notificationSound);
  }
}

// The bus comes back at the cool-down's end; two reminders follow, two hours apart.
void NotificationManager::PartyBusKind() {
  if (!CoinToGemConverter::IsCoolDownPeriodOn() || converterNotification.size() < 3) return;
  // SetNotifications has already turned back if the server's time was unset, so this difference
  // has a real time to count from.
  const int seconds =
      WholeSeconds(CoinToGemConverter::ConverterTimerEndTime() - SessionHandler::CurrentTimeFromServer());
  for (int i = 0; i < 3; ++i) {
    const ConverterNotification& entry = converterNotification[static_cast<std::size_t>(i)];
    // With 600 seconds of cool-down left the delays are 600, 7,800 and 15,000, under three
    // consecutive ids.
    Send(entry.notificationTitle, entry.notificationMessage, seconds + i * 7200, Global::converterNotifationID + i,
         "party_bus_notify_icon_small", "honk");
  }
}

void NotificationManager::Send(std::string_view title, std::string_view message, int seconds, int id,
                               std::string_view smallIcon, std::string_view sound) {
  AndroidNative* native = AndroidNative::instance();
  if (!native) return;
  native->SendNotification(node().name, title, message, seconds, id, activity, "", smallIcon, sound, "", true);
}

// The tutorial is asked first, then a pending upgrade, then the day gap, and the first that
// applies shuts out the rest. An early return leaves notificationStartDate alone, so short
// absences add up until a threshold is passed; a credited return starts the count again.
void NotificationManager::CalculateDifferenceInLaunchDate() {
  const std::string stored = Global::notificationStartDate.Get();
  if (stored.empty()) return;
  const platform::DateTime now = DeviceNow();
  platform::DateTime from = Global::ConvertDate(stored);
  if (from.IsUnset()) from = now;
  const platform::TimeSpan elapsed = now - from;
  std::string kind;
  if (TutorialStepRunning()) {
    const int minutes = incompleteOnboardingNotification.empty() ? 0 : incompleteOnboardingNotification[0].minutes;
    if (elapsed.TotalSeconds() <= minutes * 60.0) return;
    kind = "Local_IncompleteOnboarding";
  } else if (const int pending = Global::upgradeNotificationTime.Get(); pending != 0) {
    // With 3,600 pending, a return after 50 minutes changes nothing and one after 61 minutes is
    // credited to the upgrade. Setting the time to 0 keeps the next call from crediting the same
    // upgrade again.
    if (elapsed.TotalSeconds() > pending) {
      Global::notificationType = "Local_ExteriorUpgradeComplete";
      Global::notificationStartDate.Set(Global::DateText(now));
      Global::upgradeNotificationTime.Set(0);
    }
    return;
  } else {
    // The gap counts days of the month, as the reminders always have.
    const int gap = now.Day() - from.Day();
    if (gap < 1) return;
    // The number in a label is where its band begins or just before it: from the 3rd to the 13th
    // the gap is 10, which falls in 8 to 14 and gives Local_Nudge_7.
    if (gap == 1)
      kind = "Local_DailyRewardReady";
    else if (gap == 2)
      kind = "Local_Nudge_1";
    else if (gap <= 7)
      kind = "Local_Nudge_3";
    else if (gap <= 14)
      kind = "Local_Nudge_7";
    else if (gap <= 29)
      kind = "Local_Nudge_15";
    else if (gap <= 49)
      kind = "Local_Nudge_30";
    else
      kind = "Local_Nudge_50";
  }
  Global::notificationType = kind;
  Global::notificationStartDate.Set(Global::DateText(now));
}

}  // namespace kalvette
