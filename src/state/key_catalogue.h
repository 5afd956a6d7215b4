#pragma once
// The catalogue of the player's stored progress and the chain of steps that
// deletes it from the account's store. Deleting a key makes its value read as
// the default again; nothing is written in its place, except the language,
// which goes back to "Chinese".

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace kalvette {

class UnloadGlobal {
 public:
  static const std::array<std::string_view, 603> allKeys;
  static const std::array<std::string_view, 162> allKeys1;

  // What other features know of the profile's shape; empty ones delete
  // nothing of theirs.
  // The number of in-game achievements of the balance document.
  static inline std::function<int()> achievementCount;
  // The positions of the city's exterior items that are present.
  static inline std::function<std::vector<int>(int city)> exteriorItemPositions;

  // Deletes both lists, then runs every deletion step in order.
  static void ResetAllPlayerPrefData();
  // The 51 daily-quest pick counts (the daily quests' own reset calls this).
  static void DeleteAllDailyQuestRelatedKeys();

 private:
  static void DeleteChalRemTimeForNotiInSec();
  static void DeleteNotificationDateForChallenge();
  static void DeleteCurrentLevelOfCities();
  static void DeleteChallangeCurrentLevelOfCities();
  static void DeleteEventCurrentLevelOfCities();
  static void DeleteStarsAchievedPerLevel();
  static void DeleteEventStarsAchievedPerLevel();
  static void DeleteChallangeStarsAchievedPerLevel();
  static void DeleteIsCityDataLoadedFromCloud();
  static void DeleteCloudSaveList();
  static void DeleteCityDetails();
  static void DeleteChallengeCityDetails();
  static void DeleteChallangedtimerEnd();
  static void DeleteLFiredUnlock();
  static void DeleteLFiredEnable();
  static void DeleteLFiredCompleted();
  static void DeleteChallTotCoins();
  static void DeleteChallTotGems();
  static void DeleteDailyBonus();
  static void DeleteChallangeTimer();
  static void DeleteLevelBonusIndex();
  static void ResetFlurryData();
  static void DeleteBundleVersionAfterReset();
  static void DeleteMissions();
  static void DeleteAchievements();
  static void DeleteUpgradeLevel();
  static void DeleteObject();
  static void DeleteOnClickParticipate2();
  static void ResetCityDataDownloaded();
  static void DeleteGPAchievements();
};

}  // namespace kalvette
