#pragma once
// The in-game achievements.
// TODO(quests): the achievement table and its checks; the balance document's
// "Achievements" rows are not read until it lands.

#include <string>

namespace kalvette {

class CustomAchievementsManager {
 public:
  static void ParseAchievementData(const std::string& jsonString) { (void)jsonString; }
};

}  // namespace kalvette
