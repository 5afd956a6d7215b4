#include "missions/timed_checks.h"

#include <optional>
#include <vector>

#include "kitchen/street.h"
#include "missions/burst_missions.h"
#include "missions/new_mission_manager.h"
#include "platform/log.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"

namespace kalvette::TimedChecks {
namespace {

using namespace Global;

using Kind = BurstKind;

// A burst mission and the street whose rows hold it.
struct Row {
  int city = 0;
  const BurstMission* burst = nullptr;
  int mission() const { return burst->mission; }
  Kind kind() const { return burst->kind; }
  const BurstCounter& counter() const { return burst->counter; }
};

// Every street's rows, asked of the streets added now.
std::vector<Row> Table() {
  std::vector<Row> rows;
  for (const Street* street : Street::All()) {
    const std::vector<BurstMission>* bursts = street->Bursts();
    if (!bursts) continue;
    for (const BurstMission& burst : *bursts) rows.push_back({street->City(), &burst});
  }
  return rows;
}

std::optional<Row> Named(std::string_view name) {
  for (const Row& row : Table())
    if (row.burst->name == name) return row;
  return std::nullopt;
}

int Threshold(const Row& row, const NewMissionManager::MissionUI& m) {
  return row.kind() == Kind::kFixedFour ? 4 : m.targetProgress;
}

// A window closes: a counter that reached the target completes the open
// mission and keeps its value; anything else sets it back to 0.
void CloseWindow(const Row& row, NewMissionManager::MissionUI& m) {
  const int index = row.mission() - 1;
  const int n = row.counter().get();
  if (n < Threshold(row, m) || m.isUnlocked) {
    row.counter().set(0);
  } else {
    NewMissionManager::UnlockCity2Mission(row.city, index);
  }
  if (!m.isUnlocked && m.currentProgress < Threshold(row, m)) m.currentProgress = 0;
}

// The kitchen has seen its burst or hold; a done mission keeps its progress.
void Reached(const Row& row, NewMissionManager::MissionUI& m) {
  if (m.isUnlocked) return;
  NewMissionManager::UnlockCity2Mission(row.city, row.mission() - 1);
  if (row.kind() == Kind::kHeld) m.currentProgress = 1;
}

}  // namespace

void Run(std::string_view check) {
  const std::optional<Row> row = Named(check);
  if (!row) {
    platform::LogWarning("No timed mission check is named {}", check);
    return;
  }
  if (row->city != Global::cityID) {
    // Another street's serves never count here.
    if (row->counter().set) row->counter().set(0);
    return;
  }
  if (row->kind() == Kind::kWindow && ServerDataHandler::OpenDemoLevel()) return;
  NewMissionManager::MissionUI* m = NewMissionManager::Find(row->city, row->mission() - 1);
  if (!m) {
    if (row->counter().set) row->counter().set(0);
    return;
  }
  if (row->kind() == Kind::kReached || row->kind() == Kind::kHeld) {
    Reached(*row, *m);
  } else {
    CloseWindow(*row, *m);
  }
  NewMissionManager::SaveMissions(row->city, row->mission() - 1);
}

void DuringPlay(int city) {
  if (city != Global::cityID || ServerDataHandler::OpenDemoLevel()) return;
  for (const Row& row : Table()) {
    if (!row.burst->duringPlay || row.city != city) continue;
    NewMissionManager::MissionUI* m = NewMissionManager::Find(city, row.mission() - 1);
    if (!m || m->isUnlocked || row.counter().get() < Threshold(row, *m)) continue;
    NewMissionManager::UnlockCity2Mission(city, row.mission() - 1);
    NewMissionManager::SaveMissions(city, row.mission() - 1);
  }
}

bool Known(std::string_view check) { return Named(check).has_value(); }

}  // namespace kalvette::TimedChecks
