#pragma once
// The in-game achievements.
// TODO(quests): the achievement table and its checks; the balance document's
// "Achievements" rows are not read until it lands, and no check completes.

#include <string>

namespace kalvette {

enum class CustomAchievementsIDs : int {
  leaveBurntMeal = 41,
};

class CustomAchievementsManager {
 public:
  // TODO(quests): re-checks one in-game achievement.
  static void CheckAchievements(CustomAchievementsIDs) {}
  static inline constexpr int discard10DishesIntoTheRecycleBinInOneLevel = 29;

  static void ParseAchievementData(const std::string& jsonString) { (void)jsonString; }
  static void CheckCustomerServedIn3Sec() {}
  static void CheckAchievements(int achievement) {}
};

}  // namespace kalvette
