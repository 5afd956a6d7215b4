/*
 * Keeps a street's timed offer in stored flags and a stored start date: CheckCookerOffer sets the
 * date, CookerTimeLeft measures from it, and EndCookerOfferIfDue swaps unlocked for offerEnded,
 * which bars reopening.
 */
#include "upgrades/cooker_offer.h"

#include <fmt/format.h>

#include <utility>

#include "platform/services.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"

namespace kalvette {

namespace {

Stored<Text> StartDate(const StreetCooker& cooker) { return Stored<Text>(cooker.startDateKey, ""); }

platform::DateTime Now() { return platform::Services::Clock().LocalNow(); }

bool popupDue = false;

}  // namespace

// Stars of 3, 1, 0, 2 give a run of 2: the count stops at the first gap. A city out of range gives
// 0.
int StarredRun(int city) {
  if (city < 0 || city >= Global::totalNumberOfCities) return 0;
  const int levels = std::min(Global::totalLevelsPerCity[static_cast<std::size_t>(city)], Global::kLevelsPerCity);
  int run = 0;
  // The star table is flat, with kLevelsPerCity slots for each city however many levels it uses.
  const std::size_t row = static_cast<std::size_t>(city) * Global::kLevelsPerCity;
  for (int i = 0; i < levels; ++i) {
    if (Global::starsAchievedPerLevel[row + static_cast<std::size_t>(i)] <= 0) break;
    ++run;
  }
  return run;
}

bool CheckCookerOffer(const StreetCooker& cooker, int city) {
  if (cooker.offerEnded->Get() || cooker.purchased->Get()) return false;
  if (StarredRun(city) < cooker.starredLevelsNeeded) return false;
  // Read before unlocked is set below, so that repeated calls neither move the start date nor
  // raise the popup again.
  const bool opensNow = !cooker.unlocked->Get();
  if (opensNow) {
    StartDate(cooker).Set(Global::DateText(Now()));
    popupDue = true;
  }
  cooker.unlocked->Set(true);
  return opensNow;
}

bool TakeCookerPopupDue() { return std::exchange(popupDue, false); }

std::optional<platform::TimeSpan> CookerTimeLeft(const StreetCooker& cooker) {
  if (!cooker.unlocked->Get() || cooker.purchased->Get()) return std::nullopt;
  // A start that cannot be read counts from year 1, so the window reads as long over.
  const platform::DateTime start = Global::ConvertDate(StartDate(cooker).Get());
  return start + platform::TimeSpan::FromHours(cooker.offerHours) - Now();
}

bool EndCookerOfferIfDue(const StreetCooker& cooker) {
  const auto left = CookerTimeLeft(cooker);
  // With half a second left the offer already counts as over; with exactly one second it does not.
  if (!left || left->TotalSeconds() >= 1) return false;
  cooker.unlocked->Set(false);
  cooker.offerEnded->Set(true);
  return true;
}

std::string CookerLabel(platform::TimeSpan left) {
  return fmt::format("{}d:{}h:{}m", left.Days(), left.Hours(), left.Minutes());
}

}  // namespace kalvette
