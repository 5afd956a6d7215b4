#include "offers/daily_reward_system.h"

#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/stored.h"

namespace kalvette {

namespace {
constexpr Stored<Text> kFirstLaunchDate{"firstLaunchDate", ""};
}  // namespace

platform::DateTime DailyRewardSystem::firstLaunchDate() {
  if (!kFirstLaunchDate.Exists()) return SessionHandler::CurrentTimeFromServer();
  platform::DateTime date = Global::ConvertDate(kFirstLaunchDate.Get());
  return date.IsUnset() ? SessionHandler::CurrentTimeFromServer() : date;
}

void DailyRewardSystem::SetFirstLaunchDate(platform::DateTime date) { kFirstLaunchDate.Set(Global::DateText(date)); }

}  // namespace kalvette
