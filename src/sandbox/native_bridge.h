#pragma once
// The stand-in for the phone's own native classes. The game calls a
// method by name with its arguments as a JSON array of plain values and gets
// a text back ("" when the method gives nothing). Toasts, sharing, mail and
// the gallery are logged and do nothing; local notifications are kept in a
// list instead of being shown; the country code comes from the locale.
// Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

struct ScheduledNotification {
  int id = 0;
  std::string name;
  std::string title;
  std::string message;
  int secondsFromNow = 0;
};

class NativeBridge {
 public:
  // `locale` as in LANG, e.g. "de_DE.UTF-8"; empty reads the environment.
  explicit NativeBridge(std::string locale = {});

  // Calls a native method; unknown methods log a warning and give "".
  std::string Call(std::string_view method, std::string_view argsJson = "[]");

  // Two upper-case letters; "US" when the locale names no country.
  std::string CountryCode() const;
  const std::vector<ScheduledNotification>& Notifications() const { return notifications_; }
  // The id "getNotificationID" reports, as if the game had been opened from
  // that notification; -1 (the default) is the launcher.
  void SetLaunchNotification(int id) { launchNotification_ = id; }
  // The game asked to quit; the bridge leaves it to the game to do so.
  bool QuitRequested() const { return quitRequested_; }

  // A message of the native side to the game's receiver (a method named, one
  // text), handed over the next time the game looks.
  void SendToGame(std::string method, std::string argument);
  // What was sent since the last call, oldest first.
  std::vector<std::pair<std::string, std::string>> TakeMessagesToGame();

 private:
  using Method = std::string (NativeBridge::*)(std::string_view method, const std::vector<std::string>& args);
  struct MethodRow {
    std::string_view name;
    Method method;
  };
  static const std::vector<MethodRow>& Methods();

  std::string Schedule(std::string_view, const std::vector<std::string>& args);
  std::string CancelAll(std::string_view, const std::vector<std::string>&);
  std::string CancelOne(std::string_view, const std::vector<std::string>& args);
  std::string LaunchNotification(std::string_view, const std::vector<std::string>&);
  std::string Yes(std::string_view, const std::vector<std::string>&);
  std::string No(std::string_view, const std::vector<std::string>&);
  std::string Nothing(std::string_view, const std::vector<std::string>&);
  std::string Country(std::string_view, const std::vector<std::string>&);
  std::string Quit(std::string_view, const std::vector<std::string>&);
  std::string Logged(std::string_view method, const std::vector<std::string>& args);

  std::string locale_;
  std::vector<ScheduledNotification> notifications_;
  int launchNotification_ = -1;
  bool quitRequested_ = false;
  std::vector<std::pair<std::string, std::string>> toGame_;
};

}  // namespace sandbox
