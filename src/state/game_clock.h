#pragma once
// "Now" for the stored dates: the game clock.

#include "platform/dates.h"

namespace kalvette::Global {

// The game clock's reading as local time: the device's local time, which is
// what the game clock (SessionHandler::CurrentTimeFromServer) reads too.
platform::DateTime GameNow();

}  // namespace kalvette::Global
