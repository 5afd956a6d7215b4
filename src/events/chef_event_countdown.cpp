#include "events/chef_event_countdown.h"

#include <fmt/format.h>

namespace kalvette {

// A unit shows only while more than one of it is left: a day exactly reads in hours and minutes.
std::string ChefEventCountdown(platform::TimeSpan left) {
  if (left.TotalDays() > 1 && left.TotalHours() > 1) return fmt::format("{}d:{}h", left.Days(), left.Hours());
  if (left.TotalHours() > 1 && left.TotalMinutes() > 1) return fmt::format("{}h:{}m", left.Hours(), left.Minutes());
  if (left.TotalMinutes() > 1 && left.TotalSeconds() > 1) return fmt::format("{}m:{}s", left.Minutes(), left.Seconds());
  return fmt::format("{}s", left.Seconds());
}

}  // namespace kalvette
