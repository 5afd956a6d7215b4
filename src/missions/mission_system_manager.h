#pragma once
// The one entry into the street missions for the rest of the game. Callers do
// not say what happened: after anything that may move a counter (a serve, a
// burn, a tip, a customer leaving, a level end, an upgrade, a purchase) they
// ask for CheckMissions, and the open missions of the street being played
// look at their counters again.

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace kalvette {

class MissionSystemManager {
 public:
  // The balance document: every street's mission list and its stored state.
  static void ParseMissionData(const std::string& jsonString);
  // Re-checks the current street's open missions against their counters.
  static void CheckMissions();

  static void LoadMission();  // the current street
  static void LoadMission(int city);
  static void LoadAllCityMissions();
  static void ResetMissions();
  static void ResetMissionsOfCity(int city);
  static void SetDataForMissionsOnSelectingDeviceData();
  static void ReportMissionCleared(int number, std::string_view title);

  // The store's free coins were taken (the store, the login reward, the save
  // upload's one-time coins): the pasta street's free-coins mission.
  static void CheckFreeCoinsEarnedFromStore();

  // A level ended, before its result screen opens; then its result is shown
  // with the stars it earned: the missions about how the whole level went.
  static void CheckLevelEnd();
  static void CheckLevelResult(int stars);

  // The burst checks the kitchens schedule when a window closes.
  static void ChecknoOfCoffeeServedIn3Seconds();
  static void ChecknoOfCoffeeServedIn5Seconds();
  // Any other burst check, by its name.
  static void CheckTimedServe(std::string_view check);

  // Claims a done, unclaimed mission of the current city and pays it at once:
  // its coins and experience are in the wallet and the mission is stored as
  // claimed in the same frame, and the icons that fly only show it. False
  // when refused (a level-up on screen, a mission not done or already paid).
  static bool ClaimMissionReward(int missionIndex);
  // The same, with the icons starting from the row's coin and experience places.
  static bool ClaimMissionReward(int missionIndex, glm::vec3 coinStart, glm::vec3 xpStart);

  // A level's goal counters may still be raised (set when a level starts, cleared by its result).
  static inline bool missionRelatedToLevelsInPerInGameSession = false;
};

}  // namespace kalvette
