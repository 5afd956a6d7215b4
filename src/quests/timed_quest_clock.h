#pragma once
// The clock of the timed quests' period, shown on the goals screen's quests
// tab: a quest clock that moves a second at a time, the time left in the
// 24-hour period, and the settlement at its end, which pays what was done
// and left unclaimed (and the full gift box), then starts the next period.

#include <array>
#include <functional>
#include <string>

#include "platform/dates.h"

namespace kalvette {

class TimedQuestClock {
 public:
  static inline platform::DateTime currentServerDateTimeForQuest;
  static inline int tick = 0;
  static inline bool waitForInitialization = false;
  static inline bool isRunningForTimer = false;
  static inline bool isQuestTimerRunning = false;
  static inline std::array<int, 3> currentQuestRewardAmount{};  // below 10 gems, otherwise coins
  static inline int coins = 0, gems = 0;                        // settled, waiting to be credited
  static inline int counterForAnalyticsEvent = 0;
  static inline float giftBoxFill = 0;  // 1 when the period's gift box is full
  static inline bool sendEventNewQuestLoadAtTimeScaleZero = false;

  // What the tab shows; set by the tab while it is built.
  struct View {
    std::function<void(const std::string&)> showTime;  // "05h:04m:03s"
    std::function<void(bool)> showNoInternet;
    std::function<void(const std::string&)> tellEarned;  // the popup's text, when something was paid
    std::function<bool()> goalsScreenCurrent;
  };
  static inline View view;

  // The quest clock: waits for a period start and the loaded state, then counts.
  static bool TryStartClock();
  static void Tick();  // one second of the quest clock
  // One second of the countdown; true when it settled the period.
  static bool CountdownPass();
  // The same while the game's time stands still: the waiting totals are this pass's own.
  static bool runTimerWhenTimeScaleZero();
  static void UpdateTimer();
  static void AssignServerTime();
  // The time left in the period, days folded into hours.
  static platform::TimeSpan Remaining();
  static std::string TimeText(platform::TimeSpan left);

  static void ResetForTests();

 private:
  static void Settle(bool pausedPass);
};

}  // namespace kalvette
