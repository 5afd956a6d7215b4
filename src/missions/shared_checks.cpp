#include "missions/shared_checks.h"

#include <array>
#include <string>

#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/level_counters.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_progress.h"

namespace kalvette::SharedChecks {
namespace {

using MissionUI = NewMissionManager::MissionUI;
using Table = std::array<int, 15>;  // by street 0 to 14: the mission's index, or -1

constexpr int kPizza = 1;
constexpr int kAlpine = 12;

constexpr Table kSadCustomer = {-1, -1, -1, 4, 10, -1, 0, 13, -1, -1, -1, -1, -1, -1, -1};
constexpr Table kServeAll = {-1, -1, -1, -1, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1};
constexpr Table kEmptyEggPan = {-1, -1, -1, -1, -1, -1, -1, 10, -1, -1, -1, -1, -1, -1, -1};
constexpr Table kEmptyGrill = {-1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

struct Check {
  const Table* table;
  const bool* wentWrong;
};

Check Of(LevelCheck check) {
  switch (check) {
    case LevelCheck::kSadCustomer:
      return {&kSadCustomer, &Global::isCustomerWentSad};
    case LevelCheck::kServeAll:
      return {&kServeAll, &Global::isCustomerLost};
    case LevelCheck::kEmptyEggPan:
      return {&kEmptyEggPan, &Global::isBreakfastEggPanEmptyFor6Sec};
    case LevelCheck::kEmptyGrill:
      break;
  }
  return {&kEmptyGrill, &Global::isGrillEmptyFor5Sec};
}

int Entry(const Table& table, int city) {
  return city >= 0 && city < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(city)] : -1;
}

// The level-wide checks each street asks for at its result.
struct ResultRow {
  int city;
  bool needsStar;
  LevelCheck check;
  int index;
};
constexpr ResultRow kAtResult[] = {
    {7, false, LevelCheck::kEmptyEggPan, 10}, {4, false, LevelCheck::kEmptyGrill, 1},
    {3, true, LevelCheck::kSadCustomer, 4},   {4, true, LevelCheck::kSadCustomer, 10},
    {6, true, LevelCheck::kSadCustomer, 0},   {7, true, LevelCheck::kSadCustomer, 13},
    {7, true, LevelCheck::kServeAll, 2},
};

// An Alpine level won: its number joins the run of levels won with everyone
// served, or a lost customer ends the run.
void RecordAlpineLevel(int levelNumber) {
  const std::string entry = std::to_string(levelNumber) + "|";
  const std::string run = Global::LevelsPlayedAlpine.Get();
  if (Global::noOfCustomersServedInCurrentLevel < Global::totalNoOfCustomers) {
    Global::LevelsPlayedAlpine.Set("");
    Global::isCustomerLost = true;
  } else if (run.find(entry) == std::string::npos) {
    Global::LevelsPlayedAlpine.Set(run + entry);
  }
}

int ExteriorLevel(int city, int item) {
  const InteriorUpgrade* row = UpgradeManager::Exterior(city, item);
  return row ? row->upgradeLevel : 0;
}

}  // namespace

void CheckLevel(LevelCheck check, int city, int index) {
  const Check c = Of(check);
  if (MissionUI* m = NewMissionManager::Find(city, index); m && Entry(*c.table, city) == index) {
    if (!*c.wentWrong && !m->isUnlocked) NewMissionManager::UnlockCity2Mission(city, index);
    if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = 0;
  }
  NewMissionManager::SaveMissions(city, index);
}

void CheckAlpineLevels(int city, int index) {
  MissionUI* m = NewMissionManager::Find(city, index);
  if (!m) return;
  const std::string run = Global::LevelsPlayedAlpine.Get();
  int levels = 0;
  for (char c : run) levels += c == '|' ? 1 : 0;
  const int needed = Global::isCheatEnabled ? 2 : 5;
  if (levels >= needed && !m->isUnlocked) NewMissionManager::UnlockCity2Mission(city, index);
  if (!m->isUnlocked && m->currentProgress < m->targetProgress) m->currentProgress = levels;
  NewMissionManager::SaveMissions(city, index);
}

void AtLevelEnd(int city) {
  // The grill is looked at before the result screen opens, and again when it does.
  for (const ResultRow& row : kAtResult)
    if (row.city == city && row.check == LevelCheck::kEmptyGrill) CheckLevel(row.check, city, row.index);
}

void AtLevelResult(int city, int levelNumber, int stars) {
  for (const ResultRow& row : kAtResult)
    if (row.city == city && (!row.needsStar || stars > 0)) CheckLevel(row.check, city, row.index);
  if (city == kAlpine && stars > 0) {
    RecordAlpineLevel(levelNumber);
    CheckAlpineLevels(city, 6);
  }
}

int PizzaExteriorItemsAtLevelTwo() {
  int n = 0;
  for (int item : {7, 10, 11, 13}) n += ExteriorLevel(kPizza, item) >= 2 ? 1 : 0;
  return n;
}

void CheckPurchaseWorth4000(int index) {
  if (Global::cityID != kPizza) return;
  Global::upgradeCostForMission = 4000;
  MissionUI* m = NewMissionManager::Find(kPizza, index);
  if (!m) return;
  if (!m->isUnlocked) NewMissionManager::UnlockCity2Mission(kPizza, index);
  NewMissionManager::SaveMissions(kPizza, index);
}

}  // namespace kalvette::SharedChecks
