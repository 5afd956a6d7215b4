#pragma once
// The 28-day daily reward calendar.
// TODO(offers): the calendar; only its first launch date is kept here, stored as
// date text (Global::firstLaunchDate; an absent key reads as the game clock's time).

#include <string>

#include "platform/dates.h"
#include "platform/node.h"

namespace kalvette {

class DailyRewardSystem {
 public:
  static DailyRewardSystem* instance() { return nullptr; }
  // TODO(offers): the calendar's coin and gem amounts from "Daily reward"; nothing reads them yet.
  static void ParseDailyRewardData(const std::string& jsonString) { (void)jsonString; }
  platform::Ref<platform::Node> dailyRewardPopUp;

  static platform::DateTime firstLaunchDate();
  static void SetFirstLaunchDate(platform::DateTime date);
};

}  // namespace kalvette
