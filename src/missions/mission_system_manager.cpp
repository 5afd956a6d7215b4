/*
 * Forwards the game's mission calls to the code that does the work: NewMissionManager for the
 * records, SharedChecks for level ends and TimedChecks for bursts. Calls without a street use
 * Global::cityID as it stands at that moment, so it must already name the street meant. The
 * store's free coins are the exception, handled here for every street that has such a mission.
 */
#include "missions/mission_system_manager.h"

#include "kitchen/street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "missions/shared_checks.h"
#include "missions/timed_checks.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"

namespace kalvette {
namespace {

// A street's mission that the store's free coins complete.
void CheckFreeCoins(int city, int mission) {
  // The mission is an index from 0 here, unlike the table rows, which count from 1. Leaving early
  // on a done mission keeps its completion from being reported again.
  NewMissionManager::MissionUI* m = NewMissionManager::Find(city, mission);
  if (!m || m->isUnlocked) return;
  if (Global::isEarnedFromStoreFreeSection.Get()) {
    NewMissionManager::UnlockCity1Mission(city, mission, true);
  } else if (m->currentProgress <= m->targetProgress) {
    // Until the coins are taken the progress is put back to 0, unless it already stands above the
    // target: with target 1, a progress of 1 becomes 0 but 2 stays.
    m->currentProgress = 0;
  }
  // Stored now like every other change, so that a quit cannot lose the completion.
  NewMissionManager::SaveMissions(city, mission);
}

}  // namespace

void MissionSystemManager::ParseMissionData(const std::string& jsonString) {
  NewMissionManager::ParsingJsonMissionData(jsonString);
}

void MissionSystemManager::CheckMissions() { NewMissionManager::CheckMission(Global::cityID); }

void MissionSystemManager::LoadMission() { NewMissionManager::LoadMission(Global::cityID); }
void MissionSystemManager::LoadMission(int city) { NewMissionManager::LoadMission(city); }
void MissionSystemManager::LoadAllCityMissions() { NewMissionManager::LoadAllmission(); }
void MissionSystemManager::ResetMissions() { NewMissionManager::ResetMissions(); }
void MissionSystemManager::ResetMissionsOfCity(int city) { NewMissionManager::ResetMissionsOfCity(city); }
void MissionSystemManager::SetDataForMissionsOnSelectingDeviceData() {
  NewMissionManager::SetDataForMissionsOnSelectingDeviceData();
}
void MissionSystemManager::ReportMissionCleared(int number, std::string_view title) {
  NewMissionManager::ReportMissionCleared(number, title);
}

void MissionSystemManager::CheckFreeCoinsEarnedFromStore() {
  for (const Street* street : Street::All()) {
    const StreetMissions* missions = street->Missions();
    // A negative freeCoinsMission means the street has none.
    if (missions && missions->freeCoinsMission >= 0) CheckFreeCoins(street->City(), missions->freeCoinsMission);
  }
}

void MissionSystemManager::CheckLevelEnd() { SharedChecks::AtLevelEnd(Global::cityID); }
void MissionSystemManager::CheckLevelResult(int stars) {
  // The level number is read from the global, so call this before another level is chosen.
  SharedChecks::AtLevelResult(Global::cityID, Global::levelNumber, stars);
}

// The string is the key by which a street's burst row is found, so it has to match the row's name
// exactly.
void MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds() { TimedChecks::Run("ChecknoOfCoffeeServedIn3Seconds"); }
void MissionSystemManager::ChecknoOfCoffeeServedIn5Seconds() { TimedChecks::Run("ChecknoOfCoffeeServedIn5Seconds"); }
void MissionSystemManager::CheckTimedServe(std::string_view check) { TimedChecks::Run(check); }

}  // namespace kalvette
