#pragma once
// The game's local notifications. Every time the game goes to the background
// the reminders are scheduled afresh through the phone's native classes (the exterior
// upgrade done, the seasonal event, the new-year reminders, the party bus);
// when the game comes back, the return is put down to a kind of reminder for
// the reports. The other kinds are worked out on each pause and send nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "state/stored.h"

namespace kalvette {

struct DaysNotification {
  int day = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName, notificationId;
};
struct HoursNotification {
  int hours = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName, notificationId;
};
struct MinutesNotification {
  int minutes = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName, notificationId;
};
struct DailyRewardNotification {
  int day = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};
struct IncompleteOnboardingNotification {
  int minutes = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};
struct LimitedEventNotification {
  int cityID = 0;
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};
struct UpgradeNotification {
  int seconds = 0;
  std::string notificationName, notificationTitle, notificationMessage;
  std::string notificationName1, notificationTitle1, notificationMessage1;
  std::string notificationImageName;
  std::vector<std::string> notificationDescription;
  std::string notificationId;
};
struct SeasonalEventNotification {
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName;
  int notificationId = 0;
};
struct ConverterNotification {
  std::string notificationName, notificationTitle, notificationMessage, notificationImageName, notificationId;
};

namespace Global {
// When the last return was put down to a reminder (device clock).
inline constexpr Stored<Text> notificationStartDate{"notificationStartDate", ""};
}  // namespace Global

class NotificationManager : public platform::Component {
 public:
  // The scene's records, filled with the game's own reminders.
  NotificationManager();

  std::string activity = "com.pellacott.zembrook.quick.GameActivity";
  std::vector<DaysNotification> nudgeOnboardingNotification, nudgeGemsNotification, nudgeLocationNotification;
  std::vector<UpgradeNotification> upgradeNotification;
  std::vector<IncompleteOnboardingNotification> incompleteOnboardingNotification;
  std::vector<LimitedEventNotification> challengeNotification, autoCookerNotification;
  std::vector<SeasonalEventNotification> seasonalEventNotification;
  std::vector<ConverterNotification> converterNotification;
  std::vector<SeasonalEventNotification> EventReminderNotification;
  std::vector<DailyRewardNotification> dailyRewardNotification;
  std::string notificationSound = "notification_chime";
  int notificationID = 0;
  std::vector<std::string> challengeNotificationID = {"challenge_1stThurs", "challenge_1stSatur", "challenge_3rdThurs",
                                                      "challenge_3rdSatur"};
  bool isTriggerChallange = false;
  platform::TimeSpan challangeDate;

  // amount × 86400 for "Days", × 3600 for "Hours", × 60 for "Minutes".
  static int ConvertTimeToSeconds(int amount, std::string_view unit);

  void SetNotifications();
  void CalculateDifferenceInLaunchDate();

  // Lives across scene loads, like the game clock.
  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  // Shows the desktop's reminders as they fall due (a desktop keeps no schedule of its own).
  void Update() override;

 private:
  void SetNotificationAccordingToOverallPriority();
  void DailyRewardKind();
  void IncompleteOnboardingKind();
  void LimitedEventKind();
  void NudgeKind(bool tutorial);
  void ExteriorUpgradeKind();
  void SeasonalEventKind();
  void ChineseNewYearKind();
  void PartyBusKind();
  void Send(std::string_view title, std::string_view message, int seconds, int id, std::string_view smallIcon,
            std::string_view sound);
};

}  // namespace kalvette
