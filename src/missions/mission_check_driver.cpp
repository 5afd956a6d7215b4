// The check driver: after anything that may have moved a counter, every open
// mission of the street being played looks at its table rows again; what a
// pass changes is stored at once, mission by mission.

#include <string>

#include "analytics/analytics_manager.h"
#include "kitchen/street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "missions/timed_checks.h"
#include "shell/localization.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette {
namespace {

using MissionUI = NewMissionManager::MissionUI;

// Lets one table row move the mission: the record is copied into a GoalState, evaluated and copied
// back. The early return matters when several rows name the same mission, because the row that
// completes it ends the matter and later ones neither report it again nor touch its progress.
void RunCase(const MissionCase& row, int city, int index, MissionUI& m, bool hint) {
  if (m.isUnlocked) return;
  // The target is refreshed before the evaluation, so completion is judged against the present
  // one; an empty answer keeps the target the record already has.
  if (row.target)
    if (const auto own = row.target()) m.targetProgress = *own;
  GoalState goal{m.isUnlocked, m.currentProgress, m.targetProgress};
  const GoalStep step = Evaluate(row.rule, goal, row.value ? row.value() : 0);
  m.isUnlocked = goal.done;
  m.currentProgress = goal.progress;
  if (step != GoalStep::kCompleted) return;
  NewMissionManager::ReportMissionCleared(index + 1, m.name);
  if (hint) Global::showOnBoardingForMissions.Set(true);
}

// The street's text of a mission, when the text table has one.
std::string TextKey(int city, int index, const char* part) {
  // The street goes in counted from 0 but the mission from 1: city 1, index 2 and "Title" give
  // "mission1_3Title".
  return "mission" + std::to_string(city) + "_" + std::to_string(index + 1) + part;
}

}  // namespace

void NewMissionManager::CheckMission(int city) {
  std::vector<MissionUI>* records = city >= 0 && city < static_cast<int>(_newMissionLIst.size())
                                        ? &_newMissionLIst[static_cast<std::size_t>(city)]
                                        : nullptr;
  if (!records) return;
  const Street* street = Street::Of(city);
  const StreetMissions* table = street ? street->Missions() : nullptr;
  for (std::size_t i = 0; i < records->size(); ++i) {
    MissionUI& m = (*records)[i];
    if (m.isUnlocked) continue;
    const int index = static_cast<int>(i);
    if (table)
      for (const MissionCase& row : table->cases)
        if (row.mission == index + 1) RunCase(row, city, index, m, table->withHint || row.withHint);
    // Stored for an open mission whether or not a row changed it, so a target or progress moved
    // without completing is kept too.
    SaveMissions(city, index);
  }
  if (Global::isGamePlayState) TimedChecks::DuringPlay(city);
  // Comes after the rows have run because the descriptions carry the target, which a row may just
  // have changed.
  LocalizeTexts(city);
}

// Completes a mission without consulting its rows. It neither stores the record nor looks whether
// it was already done, so the caller checks first and saves afterwards, as CheckFreeCoins does.
// The index is from 0, the reported number from 1.
void NewMissionManager::UnlockCity2Mission(int city, int index) {
  MissionUI* m = Find(city, index);
  if (!m) return;
  m->isUnlocked = true;
  m->currentProgress = m->targetProgress;
  ReportMissionCleared(index + 1, m->name);
}

void NewMissionManager::UnlockCity1Mission(int city, int index, bool hint) {
  UnlockCity2Mission(city, index);
  // Only raised here: the lesson that it starts lowers it.
  if (hint && Find(city, index)) Global::showOnBoardingForMissions.Set(true);
}

void NewMissionManager::ReportMissionCleared(int number, std::string_view title) {
  if (number < 0 || title.empty() || title == "null") return;
  Global::missionID = number;
  Global::missionName = std::string(title);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::mission_cleared);
}

void NewMissionManager::LocalizeTexts(int city) {
  if (city < 0 || city >= static_cast<int>(_newMissionLIst.size())) return;
  auto& records = _newMissionLIst[static_cast<std::size_t>(city)];
  for (std::size_t i = 0; i < records.size(); ++i) {
    MissionUI& m = records[i];
    const int index = static_cast<int>(i);
    const std::string title = TextKey(city, index, "Title");
    const std::string info = TextKey(city, index, "Info");
    // A missing title falls back to the record's name, while a missing description leaves the text
    // already there.
    m.title = Localization::Exists(title) ? Localization::Get(title) : m.name;
    if (Localization::Exists(info)) m.description = Localization::Format(info, {std::to_string(m.targetProgress)});
  }
}

}  // namespace kalvette
