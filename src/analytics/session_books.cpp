#include "analytics/session_books.h"

#include <cmath>
#include <string>

#include "analytics/properties_manager.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "services/android_native.h"
#include "shell/menu_system.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_offers.h"
#include "state/stored_session.h"

namespace kalvette::SessionBooks {

namespace {

using Event = AnalyticsManager::AnalyticsEventName;

// What the platform reports the device to be. This program runs on desktops.
enum class DeviceType { kUnknown, kHandheld, kConsole, kDesktop };
constexpr DeviceType kDeviceType = DeviceType::kDesktop;
constexpr bool kRunsAsIosPlayer = false;

// Segment markers of the device kinds.
constexpr int kTabletMarker = 12;
constexpr int kPhoneMarker = 13;
constexpr int kUnknownDeviceMarker = 14;

// Whole days from the first launch to the game clock.
int PlayerAgeInDays() {
  platform::DateTime first = Global::ConvertDate(FirstLaunchDateText());
  return (SessionHandler::CurrentTimeFromServer() - first).Days();
}

bool ChallengeLevel() { return PlayMode::Current().Tickets(); }

}  // namespace

std::string FirstLaunchDateText() { return Global::FirstLaunchDate.Get(); }

void SessionStep() {
  if (!MenuSystem::firstRun) return;
  MenuSystem::firstRun = false;
  const int sessions = Global::SessionCount.Get() + 1;
  Global::SessionCount.Set(sessions);
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SavePropertiesData();
  Global::LifeTimeSessionTime.Set(Global::LifeTimeSessionTime.Get() + Global::CurrentSessionTime.Get());
  Global::CurrentSessionTime.Set(0);
  if (!FirstLaunchDateText().empty()) {
    // A first launch date in the future (a clock moved back) counts as a day old, like a new player.
    const int age = std::max(PlayerAgeInDays(), 1);
    if (PropertiesManager* properties = PropertiesManager::GetInstance()) {
      properties->SetPlayerTotalSessions(sessions);
      properties->SetPlayerMaxAge(age);
      properties->SetPlayerSessionFrequency(static_cast<float>(sessions) / static_cast<float>(age));
    }
  }
  if (AnalyticsManager::instance()) {
    AnalyticsManager::SendSwrveUserProperties(AnalyticsManager::SwrveUserProperties::total_sessions,
                                              std::to_string(sessions));
    AnalyticsManager::SetAllSwrveUserProperties();
  }
}

void FirstLaunchStep() {
  if (!Global::IsFirstLaunch.Get()) return;
  Global::IsFirstLaunch.Set(false);
  Global::isFreshUser.Set(true);
  // Stored once, here: while absent the date reads as the clock, so every save of the first start would carry
  // a new first-launch date (and be sent again for it), and the player's age would never pass a day.
  if (!Global::FirstLaunchDate.Exists()) Global::FirstLaunchDate.Set(Global::DateText(Global::GameNow()));
  Global::ftue_temp_container[0] = false;
  int marker = kUnknownDeviceMarker;
  Event event = Event::Seg_deviceType_unknown;
  if (kDeviceType == DeviceType::kHandheld) {
    const bool tablet = kRunsAsIosPlayer && MenuSystem::DeviceDiagonalSizeInInches() > 6.5f;
    Global::isTablet = tablet;
    marker = tablet ? kTabletMarker : kPhoneMarker;
    event = tablet ? Event::Seg_deviceType_tablet : Event::Seg_deviceType_phone;
  }
  if (!Global::seg_container[marker]) {
    AnalyticsManager::SendAnalyticsEvent(event);
    Global::seg_container[marker] = true;
    Global::seg_temp_container[marker] = true;
  }
  AnalyticsManager::SendAnalyticsEvent(Event::ftue_l1_app_start);
}

void LaunchReport() {
  if (MenuSystem::isAppLaunchCalled) return;
  MenuSystem::isAppLaunchCalled = true;
  const std::string id = std::to_string(AndroidNative::GetNotificationID());
  const bool fromNotification = id != "-1" && id != "null";
  Global::launchSource = fromNotification ? "Notification" : "Launcher";
  Global::notificationType = fromNotification ? id : "null";
  AnalyticsManager::SendAnalyticsEvent(Event::app_launch);
}

void QuestAssignment() {
  if (MenuSystem::isRandomNoSetForQuest) return;
  MenuSystem::isRandomNoSetForQuest = true;
  Global::experimentID.Set("quest_system_exp_1");
  const bool quests = Global::shouldActivateQuestForPlayer.Get();
  const bool lowPayout = Global::isLowPayoutQuestBucket.Get();
  Global::bucketID.Set(quests && lowPayout ? "variant_g" : quests ? "variant_d" : "control_group");
}

void ReportAbandonedLevel() {
  AnalyticsManager::SendAnalyticsEvent(ChallengeLevel() ? Event::challenge_level_attempt : Event::level_attempt);
  AnalyticsManager::SendAnalyticsEvent(Event::swrve_Level_Abandoned);
}

void QuitReport(StateID current) {
  Global::CurrentSessionTime.Set(static_cast<float>(platform::Time::realtimeSinceStartup()));
  if (current == StateID::InGameState) ReportAbandonedLevel();
}

}  // namespace kalvette::SessionBooks
