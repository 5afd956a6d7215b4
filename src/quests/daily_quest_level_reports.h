#pragma once
// What a finished level tells the daily quests: one level result moves at
// most one quest, tried in a fixed order (new stars, levels won, different
// levels, levels without a lost customer, levels won in a row, the day's
// street level); a lost level breaks the run of levels won in a row.

namespace kalvette::DailyQuestLevelReports {

struct LevelResult {
  bool won = false;
  int newStars = 0;  // stars above the level's best before this result
  bool customerLost = false;
  int levelNumber = 0;  // the global level index (or the challenge level's number)
};

void Report(const LevelResult& result);

}  // namespace kalvette::DailyQuestLevelReports
