#pragma once
// "Now" for the stored dates: the game clock.

#include "platform/dates.h"

namespace kalvette::Global {

// The game clock's reading as local time.
// TODO(startup): the game clock (the server's time once it is known, advanced
// every second); until then the device's local time.
platform::DateTime GameNow();

}  // namespace kalvette::Global
