#pragma once
// The platform's achievements, checked against the game's counters.
// TODO(quests): the achievement list and the reports; checks do nothing yet.

namespace kalvette {

enum class GPAchievementID : int {
  burn100Dishes = 9,
};

class GPAchievementManager {
 public:
  static void CheckGPAchievement(GPAchievementID) {}
  static bool IsUnlocked(int achievement) { return false; }
  static void CheckGPAchievement(int achievement) {}
};

}  // namespace kalvette
