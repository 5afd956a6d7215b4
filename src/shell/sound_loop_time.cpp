// How long the looping kitchen sounds last: as long as the appliance making
// the noise takes to cook, in the street and mode being played.

#include <algorithm>

#include "shell/shell_hooks.h"
#include "shell/sound_effects.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

// The condition is asked only once the street matches, so a street's when is not called elsewhere
// unless its entry names no cities.
bool Applies(const LoopTime& time, int city) {
  bool here = time.cities.empty() || std::ranges::find(time.cities, city) != time.cities.end();
  return here && (!time.when || time.when());
}

double SecondsOf(const LoopTime& time, int touchedRow) {
  auto row = static_cast<int>(time.value);
  switch (time.source) {
    case LoopTime::Source::kRow:
      return PreparationTime(row, time.demoAtMax && ShellHooks::demoLevelOpen && ShellHooks::demoLevelOpen());
    case LoopTime::Source::kTouchedRow:
      return PreparationTime(touchedRow);
    case LoopTime::Source::kSeconds:
      return time.value;
    case LoopTime::Source::kEventOrRow:
      return Global::isQuilloEventGameMode ? Global::quilloEventModeCookingTime : PreparationTime(row);
    case LoopTime::Source::kStreet:
      return time.seconds ? time.seconds() : 0;
  }
  return 0;
}

}  // namespace

// Without the hook the answer is 0, which ends a loop on the next frame.
double PreparationTime(int row, bool atTopLevel) {
  return ShellHooks::preparationTime ? ShellHooks::preparationTime(row, atTopLevel) : 0;
}

std::optional<double> LoopSeconds(const LoopEffect& loop, int touchedRow) {
  int city = Global::cityID;
  auto match = std::ranges::find_if(loop.times, [city](const LoopTime& t) { return Applies(t, city); });
  // The missing match is settled before the chef mode is looked at, so that mode does not lengthen
  // such a loop.
  if (match == loop.times.end()) return loop.endlessElsewhere ? std::nullopt : std::optional<double>(0);
  // Comes before the entry's own source and so replaces even fixed seconds:
  // SFX_SIDE_BEVERAGE_FILLING lasts 5 seconds normally, but the challenge's time in that mode.
  if (match->chefTime && Global::isSuperChefGameMode) return Global::superChefModeCookingTime;
  return SecondsOf(*match, touchedRow);
}

}  // namespace kalvette
