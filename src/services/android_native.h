#pragma once
// The game's one doorway to the phone's own classes: toasts, the network
// type, the install referrer, local notifications, the notification settings,
// sharing, mail, the gallery and quitting. Each operation calls a static
// method of a fixed class by name with plain values.

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace kalvette {

struct ReferrerParts {
  std::string source = "null";
  std::string medium = "null";
};

class AndroidNative : public platform::Component {
 public:
  static constexpr std::string_view kHelperClass = "com.torvane.android.AndroidNative";
  static constexpr std::string_view kNotificationClass = "com.torvane.android.NotificationHandler";
  static constexpr std::string_view kReferrerClass = "com.torvane.android.ReferrerListner";
  static constexpr std::string_view kNetworkTypeClass = "com.torvane.nativelib.networktypefetcher.NetworkType";
  static constexpr std::string_view kNotificationSettingsClass =
      "com.torvane.nativelib.notificationsettings.NotificationSettings";
  static constexpr std::string_view kUtilitiesClass = "com.torvane.nativelib.utilities.Utilities";
  static constexpr std::string_view kToastClass = "android.widget.Toast";
  static constexpr double kQuitDelaySeconds = 0.5;

  int notifIDOffset = 30;  // notification ids per language
  std::string mainActivity = "com.pellacott.zembrook.quick.GameActivity";
  bool toast = false;  // a toast has been shown (the platform keeps the toast itself)
  std::string toastMessage;
  std::string toastDuration = "LENGTH_SHORT";
  std::string referrerData;
  std::string networkType;
  std::string acquisitionSource = "null";
  std::string medium = "null";

  // The first one made, or one found in the scene.
  static AndroidNative* instance();
  void Awake() override;

  void ShowToast(std::string_view message, bool isShortDuration);
  void CancelToast();
  std::string GetNetworkType();
  bool IsGoogleAccountAdded();
  void SendReferrerData();
  void OpenGallery();
  platform::Routine LoadImage(std::string imagePath);
  void SendNotification(std::string_view name, std::string_view title, std::string_view message, int secondsFromNow,
                        int notificationId, std::string_view mainActivityName, std::string_view largeIconResource,
                        std::string_view smallIconResource, std::string_view soundResource, std::string_view imagePath,
                        bool vibrate);
  void CancelAllNotification();
  void CancelPendingNotification(int notificationID);
  // -1: the game was opened from the launcher, else the notification's id.
  static int GetNotificationID();
  void ShareText(std::string_view subject, std::string_view message, std::string_view shareTitle);
  void ShareTextOnWhatsapp();
  void ShareImage(std::string_view subject, std::string_view message, std::string_view imagePath,
                  std::string_view shareTitle);
  void SendAnalytics(std::string_view sendTo, std::string_view filePath);
  static void OpenNotificationSettings();
  static bool AreNotificationsEnabled();
  // Writes the player's values, then quits half a second later.
  static void QuitApp();
  void QuitAfterSomeTime();

  // The native side may call these by name; they do nothing.
  void ImagePickerCallback(std::string_view) {}
  void NotificationSetCallback(std::string_view) {}
  void AndroidNativeCallback(std::string_view) {}

  // The source and medium of an install referrer ("utm_source=a&utm_medium=b");
  // what the referrer does not give keeps the value in `start`.
  static ReferrerParts ParseReferrer(std::string_view referrer, ReferrerParts start);
};

}  // namespace kalvette
