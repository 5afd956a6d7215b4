#pragma once
// The chef events' main countdown, on the city map's launcher and in the
// event's popup: the two largest units left, "2d:5h", "5h:20m", "4m:9s", or
// the seconds alone, "40s".

#include <string>

#include "platform/dates.h"

namespace kalvette {

std::string ChefEventCountdown(platform::TimeSpan left);

}  // namespace kalvette
