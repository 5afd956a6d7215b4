#pragma once
// The game clock. TODO(startup): the server time fetch; until it lands the
// clock is the device's local time and no scene has the component.

#include "platform/dates.h"
#include "platform/routine.h"
#include "state/game_clock.h"

namespace kalvette {

class SessionHandler {
 public:
  static SessionHandler* instance() { return nullptr; }
  static inline bool isRunning = false;  // a server time fetch is under way
  // The splash has handed over: the clock may take the server's time. TODO(clock): read by the fetch.
  static inline bool canGetTimeFromServer = false;
  // The server's time once fetched in this run, otherwise the device's local time.
  static platform::DateTime CurrentTimeFromServer() { return Global::GameNow(); }

  platform::DateTime currentTimeFromServer;  // the last fetched time; unset before the first fetch
  platform::Routine GetServerTime() { co_return; }
  static bool IsOfferAvailable() { return false; }
};

}  // namespace kalvette
