/*
 * Reads local time from the platform's clock service on every call.
 */
#include "state/game_clock.h"

#include "platform/services.h"

namespace kalvette::Global {

platform::DateTime GameNow() { return platform::Services::Clock().LocalNow(); }

}  // namespace kalvette::Global
