#pragma once
// The 28-day daily reward calendar.
// TODO(offers): the calendar; only its first launch date is kept here, stored as
// date text (Global::firstLaunchDate; an absent key reads as the game clock's time).

#include "platform/dates.h"
#include "platform/node.h"

namespace kalvette {

class DailyRewardSystem {
 public:
  static DailyRewardSystem* instance() { return nullptr; }
  platform::Ref<platform::Node> dailyRewardPopUp;

  static platform::DateTime firstLaunchDate();
  static void SetFirstLaunchDate(platform::DateTime date);
};

}  // namespace kalvette
