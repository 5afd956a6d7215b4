#include "missions/mission_system_manager.h"

#include "missions/new_mission_manager.h"
#include "missions/shared_checks.h"
#include "missions/timed_checks.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"

namespace kalvette {
namespace {

constexpr int kPasta = 0;
constexpr int kFreeCoinsMission = 2;  // index of the pasta street's third mission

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
  NewMissionManager::MissionUI* m = NewMissionManager::Find(kPasta, kFreeCoinsMission);
  if (!m || m->isUnlocked) return;
  if (Global::isEarnedFromStoreFreeSection.Get()) {
    NewMissionManager::UnlockCity1Mission(kPasta, kFreeCoinsMission, true);
  } else if (m->currentProgress <= m->targetProgress) {
    m->currentProgress = 0;
  }
  // Stored now like every other change, so that a quit cannot lose the completion.
  NewMissionManager::SaveMissions(kPasta, kFreeCoinsMission);
}

void MissionSystemManager::CheckLevelEnd() { SharedChecks::AtLevelEnd(Global::cityID); }
void MissionSystemManager::CheckLevelResult(int stars) {
  SharedChecks::AtLevelResult(Global::cityID, Global::levelNumber, stars);
}

void MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds() { TimedChecks::Run("ChecknoOfCoffeeServedIn3Seconds"); }
void MissionSystemManager::ChecknoOfCoffeeServedIn5Seconds() { TimedChecks::Run("ChecknoOfCoffeeServedIn5Seconds"); }
void MissionSystemManager::CheckTimedServe(std::string_view check) { TimedChecks::Run(check); }

}  // namespace kalvette
