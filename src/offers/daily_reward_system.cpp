#include "offers/daily_reward_system.h"

#include "shell/menu_system_link_state.h"
#include "startup/session_handler.h"

namespace kalvette {

namespace {
// TODO(state): the stored value belongs with the other stored values.
constexpr GlobalLink::StoredText kFirstLaunchDate{"firstLaunchDate", ""};
}  // namespace

platform::DateTime DailyRewardSystem::firstLaunchDate() {
  if (!kFirstLaunchDate.Exists()) return SessionHandler::CurrentTimeFromServer();
  auto parsed = platform::DateTime::Parse(kFirstLaunchDate.Get());
  return parsed ? *parsed : SessionHandler::CurrentTimeFromServer();
}

void DailyRewardSystem::SetFirstLaunchDate(platform::DateTime date) { kFirstLaunchDate.Set(date.ToString()); }

}  // namespace kalvette
