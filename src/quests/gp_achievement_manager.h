#pragma once
// The platform's achievements. TODO(quests): the achievements themselves; no
// check unlocks anything yet.

namespace kalvette {

class GPAchievementManager {
 public:
  static bool IsUnlocked(int achievement) { return false; }
  static void CheckGPAchievement(int achievement) {}
};

}  // namespace kalvette
