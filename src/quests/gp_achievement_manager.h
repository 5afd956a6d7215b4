#pragma once
// The platform's achievements. Nine of them mirror in-game achievements: when
// the in-game one unlocks, its twin is reported complete to the platform's game
// services, provided the device is online and the player signed in; a report
// the platform refuses (or one never sent) is tried again at the next check.
// One id instead forwards each served customer to the daily quests. The other
// ids name events the game reports here without a platform counterpart.

#include <array>
#include <string>

namespace kalvette {

enum class GPAchievementID : int {
  complete15LevelsWithoutBurningDishInARow,
  loseTotal50Customers,
  complete5LevelsWithoutBurningDishInARow,
  earn1000CoinsInTips,
  serve50CustomersWithSpectacles,
  dontLoseAnyCustomerFor7LevelsInARow,
  playFor1HourStraight,
  discardAnyDishWhileYouHave0CoinsInALevel,
  serveACustomers,
  burn100Dishes,
  earn3000CoinsInTips,
  serve200CupsOfCoffee,
  serve700Customers,
  serve500CupsOfCoffee,
  completeEveryLevelInPastaStreetWith3Stars,
  serve1500Customers,
  earn1000CoinsFromCompletedTasks,
  spend50Gems,
  spend10000CoinsOnUpgrades,
  spend25000CoinsOnUpgrades,
  reachExperienceLevel10,
  reachExperienceLevel20,
  reachExperienceLevel30,
  earn5000CoinsFromDailyReward,
  complete21LevelsWithoutLosingACustomer,
  playTheGame10DaysInARow,
  complete20LevelsInADay,
  Earn20000Coins,
  earn200MoreCoinsThanTheTargetScore,
  discard10DishesIntoTheRecycleBinInOneLevel,
  serve4CustomerIn3Secs,
  loseALevel3TimesInARow,
  complete30LevelsWithoutBurningDishInARow,
  collect10GemsFromDailyRewards,
  completeWithoutMakingAnyOfMainDish,
  spent50000CoinsOnUpgrades,
  serve5000Customers,
  serve3000Drinks,
  completeAllLevelInPizzaStreetWith3Stars,
  unlock1AdditionalLocation,
  buy6Speakers,
  throwAwayFood,
  leaveBurntMeal,
  spend200000CoinsOnUpgrades,
  earn1000000Coins,
  earn5000CoinsForCompletedMissions,
  fullyUpgradeThreeKalvettes,
  earn500XpFromSingleUpgrade,
  Spend2000diamonds,
  Earn100000tips,
  CompleteAllLevelsInTexMexStreetWith3Stars,
  CompleteAllLevelsInBakerStreetWith3Stars,
  Complete200Levels,
  Earn10000CoinsForCompletedMissions,
  FullyUpgradeFiveKalvettes,
  CompleteAllLevelsinSandwichStreetWith3Stars,
  CompleteAllLevelsInAsianStreetWith3Stars,
  Complete250LevelsWith3Stars,
  fullyUpgradeSevenKalvettes,
  unlock6AdditionalLocation,
  alwayLastDefaultAchievement,
};

struct GPAchievement {
  GPAchievementID achievementType{};
  std::string achievementID;  // the platform's id; empty for ids with no platform counterpart
  bool isUnlocked = false;
  bool isReported = false;
};

class GPAchievementManager {
 public:
  static constexpr int kAchievements = static_cast<int>(GPAchievementID::alwayLastDefaultAchievement);

  // The one check entry.
  static void CheckGPAchievement(int id);
  static void CheckGPAchievement(GPAchievementID id) { CheckGPAchievement(static_cast<int>(id)); }
  // Reports one achievement complete; the flags follow the platform's answer.
  static void AddAchievement(const std::string& platformId, int index);
  static void SaveGPAchievements();
  static void LoadGPAchievements();
  static void ReportAllAchievement() { SaveGPAchievements(); }
  // Runs the check for every id: what was missed offline is reported.
  static void AddAchivementAgain();

  static bool IsUnlocked(int id);
  static GPAchievement& Record(int id);
  // The records as a fresh run has them (not yet read from the store).
  static void ResetRun();

 private:
  static std::array<GPAchievement, kAchievements>& Records();
};

}  // namespace kalvette
