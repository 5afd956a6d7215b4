#pragma once
// Reminders on a desktop. The desktop keeps no schedule of reminders for the
// game, so the game keeps each one's due time itself and, once it falls due,
// hands it to the session's notification service (the desktop's message
// bubbles, reached over the session bus). Where no such service runs nothing
// is shown and nothing fails. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "platform/dates.h"

namespace kalvette {

class DesktopNotifications {
 public:
  struct Reminder {
    int id = 0;
    std::string title;
    std::string message;
    platform::DateTime due;
  };
  using Shower = std::function<void(const Reminder&)>;

  static DesktopNotifications& Get();

  // A reminder with the id of a pending one replaces it.
  void Schedule(int id, std::string title, std::string message, int secondsFromNow);
  void Cancel(int id);
  void CancelAll();
  // Shows what has fallen due by the device clock, earliest first; gives how many.
  int ShowDue();
  const std::vector<Reminder>& Pending() const { return pending_; }

  // What shows a reminder; by default the session bus. Empty: back to it.
  void SetShower(Shower shower);
  // Asks the session's notification service to show the reminder; false when none can be reached.
  static bool ShowOnSessionBus(const Reminder& reminder);

 private:
  std::vector<Reminder> pending_;
  Shower shower_;
};

}  // namespace kalvette
