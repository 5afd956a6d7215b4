#include "offers/daily_reward_system.h"

#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/stored_offers.h"

namespace kalvette {

platform::DateTime DailyRewardSystem::firstLaunchDate() {
  if (!Global::firstLaunchDate.Exists()) return SessionHandler::CurrentTimeFromServer();
  platform::DateTime date = Global::ConvertDate(Global::firstLaunchDate.Get());
  return date.IsUnset() ? SessionHandler::CurrentTimeFromServer() : date;
}

void DailyRewardSystem::SetFirstLaunchDate(platform::DateTime date) {
  Global::firstLaunchDate.Set(Global::DateText(date));
}

}  // namespace kalvette
