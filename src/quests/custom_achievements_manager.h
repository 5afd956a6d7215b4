#pragma once
// The in-game achievements: long-term goals (serve so many customers, spend so
// many gems, three-star a whole street). Their titles, thresholds and rewards
// come from the balance document's "Achievements" rows, in id order; what each
// one tests is fixed here. An achievement is locked until its test passes,
// then unlocked, then claimed once on the goals screen, which pays its coins
// and experience at that moment.
//
// Storage keys use the id ("isUnlocked3"); reports and analytics the id + 1.

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace kalvette {

enum class CustomAchievementsIDs : int {
  serveACustomers,
  dontLoseASingleCustomerForAny7LevelsInARow,
  serve50CustomersWithSpectacles,
  complete15LevelsInARowWithoutBurningDish,
  collectATotalOf100CoinsInTipsFromCustomers,
  serve75CupsOfCoffee,
  reachExperienceLevel10,
  complete30LevelsInARowWithoutBurningDish,
  completeEveryLevelInPastaStreetWith3Stars,
  earn500CoinsFromCompletedTasks,
  serve700Customers,
  reachExperienceLevel20,
  complete5LevelsWithoutLosingACustomer,
  reachExperienceLevel30,
  serve1000CupsOfCoffee,
  complete21LevelsWithoutLosingACustomer,
  serve1500Customers,
  lose50Customers,
  spend10000CoinsOnUpgrades,
  burn100Dishes,
  earn50000Coins,
  Earn10000CoinsInTips,
  playTheGame10DaysInARow,
  playFor1HourStraight,
  complete20LevelsInADay,
  fullyUpgradeYourKalvette,
  earn200MoreCoinsThanTheTargetScore,
  spend20Gems,
  spend50Gems,
  discard10DishesIntoTheRecycleBinInOneLevel,
  serve4CustomerIn3Secs,
  loseALevel3TimesInARow,
  get5000CoinsJustFromDailyReward,
  get10GemsJustFromDailyRewards,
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
};

struct CustomAchievements {
  CustomAchievementsIDs achievementsIDs{};
  std::string title;  // also the analytics name
  std::string description;
  int xp = 0;
  int coins = 0;
  int targetProgress = 0;
  int cheatValue = 0;
  bool isUnlocked = false;
  bool isClaimed = false;
  int currentProgress = 0;
};

// What a claim came to.
enum class AchievementClaim { kPaid, kLevelUpPending, kLocked, kAlreadyClaimed, kUnknown };

class CustomAchievementsManager {
 public:
  static constexpr int kAchievements = 59;
  static inline constexpr int discard10DishesIntoTheRecycleBinInOneLevel = 29;

  static inline int noOfAchievements = kAchievements;
  static inline std::vector<CustomAchievements> customAchievements;  // index = id
  static inline bool isAchievementsLoaded = false;
  static inline float achievementCompletedProgress = 0;
  // Set by a claim; the goals screen keeps its list's size until the missions tab is chosen.
  static inline bool claimAchievementClicked = false;

  // Builds the table from the balance document (once per run), then loads the stored state.
  static void ParseAchievementData(const std::string& jsonString);
  // Reads the stored state once per run; recounts the completion figures every call.
  static void LoadCustomAchievements();
  static void SaveCustomAchievements();
  static void SaveCustomAchievements(int id);

  // Tests one achievement's condition and keeps its progress in step.
  static void CheckAchievements(int id);
  static void CheckAchievements(CustomAchievementsIDs id) { CheckAchievements(static_cast<int>(id)); }
  // What the screens do: every locked one tested, all stored, the figures recounted.
  static void CheckAllLocked();

  static void ReportAchievementCleared(int index, const std::string& name);
  // Three-star levels of a city, or of all cities (capped at the 250-levels target) for -1.
  static int CalculateStarsPerCity(int city);
  // The goals screen's claim: pays coins and experience together with the claimed
  // flag, once. The positions are where the reward icons start.
  static AchievementClaim ClaimAchievements(int id, glm::vec3 coinPosition, glm::vec3 xpPosition);
  // The quests tab's claim of a timed quest's reward (slot 0 to 2): below 10 it is
  // gems, otherwise coins, paid with the claimed flag, once. `from` is where the icons start.
  static AchievementClaim ClaimQuests(int slot, glm::vec3 from);
  // Run by a kitchen 3 seconds after the first complete serve of a window.
  static void CheckCustomerServedIn3Sec();

  // The achievement of that id, or null when the table has none.
  static CustomAchievements* Find(int id);
  // Forgets the table (a fresh run).
  static void ResetRun();
  // A progress reset: every achievement locked, unclaimed and at 0, stored, and read again.
  static void ResetProgress();

  // The unlock every condition ends in: progress to target, the platform twin, the report.
  static void Unlock(int id);
};

}  // namespace kalvette
