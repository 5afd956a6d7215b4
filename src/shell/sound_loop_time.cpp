// How long the looping kitchen sounds last: as long as the appliance making
// the noise takes to cook, in the street and mode being played.

#include <algorithm>

#include "shell/sound_effects.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

bool Applies(const LoopTime& time, int city) {
  bool here = time.cities.empty() || std::ranges::find(time.cities, city) != time.cities.end();
  return here && (!time.when || time.when());
}

double SecondsOf(const LoopTime& time, int touchedRow) {
  auto row = static_cast<int>(time.value);
  switch (time.source) {
    case LoopTime::Source::kRow:
      return PreparationTime(row, time.demoAtMax && ServerDataHandler::OpenDemoLevel());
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

double PreparationTime(int row, bool atTopLevel) {
  const auto& cities = UpgradeManager::applianceUpgradePerCity;
  int city = Global::cityID;
  if (city < 0 || city >= static_cast<int>(cities.size())) return 0;
  const auto& rows = cities[static_cast<size_t>(city)].applianceUpgrade;
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  const ApplianceUpgrade& appliance = rows[static_cast<size_t>(row)];
  int level = atTopLevel ? appliance.maxUpgradeLevel : appliance.upgradeLevel;
  if (level < 0 || level >= static_cast<int>(appliance.preprationTime.size())) return 0;
  return appliance.preprationTime[static_cast<size_t>(level)];
}

std::optional<double> LoopSeconds(const LoopEffect& loop, int touchedRow) {
  int city = Global::cityID;
  auto match = std::ranges::find_if(loop.times, [city](const LoopTime& t) { return Applies(t, city); });
  if (match == loop.times.end()) return loop.endlessElsewhere ? std::nullopt : std::optional<double>(0);
  if (match->chefTime && Global::isSuperChefGameMode) return Global::superChefModeCookingTime;
  return SecondsOf(*match, touchedRow);
}

}  // namespace kalvette
