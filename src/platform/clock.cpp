/*
 * Supplies UTC time in whole milliseconds and a zone offset, either fixed or looked up at each
 * call.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemClock::Now() const {
  const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  return DateTime::FromUnixMilliseconds(now.time_since_epoch().count());
}

TimeSpan SystemClock::UtcOffset() const {
  if (hasFixedOffset_) return fixedOffset_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  // tm_gmtoff counts seconds east of UTC: two hours ahead is 7200, or 7,200,000 ms.
  return TimeSpan::FromMilliseconds(static_cast<std::int64_t>(local.tm_gmtoff) * 1000);
}

}  // namespace platform
