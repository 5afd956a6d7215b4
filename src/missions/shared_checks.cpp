/*
 * Decides the missions that hang on a whole level, using flags and counters the level leaves in
 * Global. AtLevelEnd and AtLevelResult walk the street's rows and pass each fitting one to
 * CheckLevel or, when the row has a stored run, to RecordRun and CheckServedAllRun. Those complete
 * the mission through NewMissionManager and save its record. The flags must still hold the
 * finished level's values when these functions run.
 */
#include "missions/shared_checks.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "kitchen/street.h"
#include "missions/new_mission_manager.h"
#include "state/analytics_context.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_progress.h"

namespace kalvette::SharedChecks {
namespace {

using MissionUI = NewMissionManager::MissionUI;

// The level flag that goes up when the check's level went wrong.
const bool* WentWrong(LevelCheck check) {
  // Both customer-serving checks share one flag. The grill case leaves the switch and takes the
  // return below it, which also gives the function a result for a value outside the enumeration.
  switch (check) {
    case LevelCheck::kSadCustomer:
      return &Global::isCustomerWentSad;
    case LevelCheck::kServeAll:
    case LevelCheck::kServedAllRun:
      return &Global::isCustomerLost;
    case LevelCheck::kEmptyEggPan:
      return &Global::isBreakfastEggPanEmptyFor6Sec;
    case LevelCheck::kEmptyGrill:
      break;
  }
  return &Global::isGrillEmptyFor5Sec;
}

// The span views the street's own vector without copying it; a street without level checks gives
// an empty one, so the loops simply do nothing.
std::span<const Row> RowsOf(int city) {
  const std::vector<Row>* rows = Street::At(city).LevelChecks();
  return rows ? std::span<const Row>(*rows) : std::span<const Row>();
}

bool Names(int city, LevelCheck check, int index) {
  return std::ranges::any_of(RowsOf(city), [&](const Row& r) { return r.check == check && r.index == index; });
}

// A level won: its number joins the run of levels won with everyone served,
// or a lost customer ends the run.
void RecordRun(int levelNumber, const Stored<Text>& run) {
  const std::string entry = std::to_string(levelNumber) + "|";
  const std::string levels = run.Get();
  // One customer short, say 9 served of 10, empties the whole run instead of only leaving this
  // level out.
  if (Global::noOfCustomersServedInCurrentLevel < Global::totalNoOfCustomers) {
    run.Set("");
    Global::isCustomerLost = true;
  } else if (levels.find(entry) == std::string::npos) {
    run.Set(levels + entry);
  }
}

}  // namespace

void CheckLevel(LevelCheck check, int city, int index) {
  if (MissionUI* m = NewMissionManager::Find(city, index); m && Names(city, check, index)) {
    if (!*WentWrong(check) && !m->isUnlocked) NewMissionManager::UnlockCity2Mission(city, index);
    // The flag is read again because the line above may just have completed the mission. Only one
    // that is still open and below its target falls back to 0.
    if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = 0;
  }
  NewMissionManager::SaveMissions(city, index);
}

void CheckServedAllRun(int city, int index, const Stored<Text>& run) {
  MissionUI* m = NewMissionManager::Find(city, index);
  if (!m) return;
  const std::string levelsWon = run.Get();
  int levels = 0;
  // Each stored level ends in a bar, so counting bars counts levels: "1|2|3|" gives 3.
  for (char c : levelsWon) levels += c == '|' ? 1 : 0;
  const int needed = Global::isCheatEnabled ? 2 : 5;
  if (levels >= needed && !m->isUnlocked) NewMissionManager::UnlockCity2Mission(city, index);
  // An open mission shows the length of the run as its progress, so an emptied run brings it back
  // to 0.
  if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = levels;
  NewMissionManager::SaveMissions(city, index);
}

// A mission completed in this pass is not completed again at the result, since CheckLevel skips
// missions already unlocked.
void AtLevelEnd(int city) {
  // The grill is looked at before the result screen opens, and again when it does.
  for (const Row& row : RowsOf(city))
    if (row.check == LevelCheck::kEmptyGrill) CheckLevel(row.check, city, row.index);
}

void AtLevelResult(int city, int levelNumber, int stars) {
  for (const Row& row : RowsOf(city)) {
    if (row.needsStar && stars <= 0) continue;
    // The presence of a run, not the kind of check, chooses the path.
    if (row.run) {
      // Recording comes first so that the level just won counts at once: with "1|2|3|4|" stored,
      // winning level 5 fully served completes the mission in this same call.
      RecordRun(levelNumber, *row.run);
      CheckServedAllRun(city, row.index, *row.run);
    } else {
      CheckLevel(row.check, city, row.index);
    }
  }
}

}  // namespace kalvette::SharedChecks
