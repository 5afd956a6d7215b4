// The first street's notice of the sale street's half-price unlock: shown once
// per player, with the hours the sale has left counting down in it.

#include <fmt/format.h>

#include "kitchen/street.h"
#include "level/player_experience.h"
#include "map/level_selection.h"
#include "platform/services.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_progress.h"

namespace kalvette {
namespace {

// Eight hours, counted from the moment the notice is first shown.
constexpr platform::TimeSpan kSalePeriod{0, 8, 0, 0};
constexpr double kTimerStep = 0.1;

platform::DateTime DeviceNow() { return platform::Services::Clock().LocalNow(); }

}  // namespace

// Starts the sale as well as showing its notice: the stored start time is what the countdown
// measures from. An index outside the street table is refused before it can reach the per-street
// arrays.
void LevelSelection::ShowLocationDiscountPopUp(int locationIndex) {
  if (locationIndex < 0 || locationIndex >= Global::totalNumberOfCities) return;
  const auto city = static_cast<std::size_t>(locationIndex);
  const Street* here = Street::Of(Global::cityID);
  if (Global::citiesUnlocked[city] || PlayerExperience::PL() < Global::unlockCityExperienceLevel[city] ||
      Global::IsLocationDiscountShown.Get() || !here || !here->FirstRoad() || !Global::isDiscountAvailableForCity)
    return;
  // Stored before the routine starts, because its loop ends at once on an empty start.
  Global::LocationDiscountStartTime.Set(Global::DateText(DeviceNow()));
  StartRoutine(LocationDiscountTimer());
  SetShownWithParent(locationDiscountPopUp, true);
  Global::IsLocationDiscountShown.Set(true);
}

// Only hides the notice; the start time stays stored, so the countdown runs on.
void LevelSelection::DisableLocationDiscountPopUp() {
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (Shown(locationDiscountPopUp)) SetShownWithParent(locationDiscountPopUp, false);
}

// Seconds are dropped, so the last minute reads "0d:0h:0m" while the sale still runs.
std::string LevelSelection::DiscountTimeLeftText(platform::TimeSpan remaining) {
  return fmt::format("{}d:{}h:{}m", remaining.Days(), remaining.Hours(), remaining.Minutes());
}

// Runs while the sale's start is stored; emptying it, here or elsewhere, ends it.
platform::Routine LevelSelection::LocationDiscountTimer() {
  while (!Global::LocationDiscountStartTime.Get().empty()) {
    co_await platform::Seconds(kTimerStep);
    // Read again after the wait, as the start may have been emptied meanwhile and an empty text is
    // no date to convert.
    const std::string start = Global::LocationDiscountStartTime.Get();
    if (start.empty()) break;
    // A start at 10:00 seen at 15:30 leaves 2 h 30 min, shown as "0d:2h:30m".
    const platform::TimeSpan remaining = Global::ConvertDate(start) + kSalePeriod - DeviceNow();
    // Without a label the countdown still goes on, so the sale ends on time.
    if (platform::UiLabel* timer = locationDiscountPopUpTimer.Get()) {
      TitleLinks::Present(*timer, DiscountTimeLeftText(remaining));
    }
    if (remaining.Hours() <= 0 && remaining.Minutes() <= 0 && remaining.Seconds() <= 0) {
      // Ends the sale and, through the loop's condition, this routine.
      Global::LocationDiscountStartTime.Set("");
    }
  }
}

}  // namespace kalvette
