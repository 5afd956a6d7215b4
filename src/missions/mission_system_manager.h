#pragma once
// The one entry into the street missions.
// TODO(missions): the mission lists and their checks; the balance document's
// mission arrays are not read until it lands, and no check completes.

#include <string>

namespace kalvette {

class MissionSystemManager {
 public:
  static void ParseMissionData(const std::string& jsonString) { (void)jsonString; }
  // TODO(missions): re-checks the street's missions against their counters.
  static void CheckMissions() {}
  static void ChecknoOfCoffeeServedIn3Seconds() {}
  static void ChecknoOfCoffeeServedIn5Seconds() {}
  // Claims an unlocked, unclaimed mission of the current city and pays it; false
  // when refused. TODO(missions): refuses every claim until the missions land.
  static bool ClaimMissionReward(int missionIndex) {
    (void)missionIndex;
    return false;
  }
  // A level's goal counters may still be raised (set when a level starts, cleared by its result).
  // TODO(missions): the level start sets it once the missions are built.
  static inline bool missionRelatedToLevelsInPerInGameSession = false;
};

}  // namespace kalvette
