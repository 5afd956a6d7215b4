/*
 * A level result becomes a series of attempts at the daily quest manager, which stops at the first
 * attempt that moves a quest. The manager answers through its progress event, so a temporary
 * listener is added before the attempts and removed after them.
 */
#include "quests/daily_quest_level_reports.h"

#include "platform/object.h"
#include "quests/daily_quest_manager.h"

namespace kalvette::DailyQuestLevelReports {

void Report(const LevelResult& r) {
  using T = e_QUEST_TYPE;
  using S = e_QUEST_SUB_TYPE;
  if (!r.won) {
    DailyQuestManager::ClearContinuousLevelArray(-1);
    return;
  }
  // Listens to progress for the length of this report only.
  platform::Object listener;
  bool moved = false;
  // The flag only ever turns on, so a later false from the event cannot undo progress already
  // seen.
  DailyQuestManager::isQuestPresentInCurrentSet.Add(listener, [&moved](bool any) { moved = moved || any; });
  struct Step {
    T type;
    S sub;
    bool send;
  };
  const Step steps[] = {
      {T::StarsCollect, S::Stars, r.newStars > 0},
      {T::CompleteLevels, S::Levels, true},
      {T::CompleteLevels, S::Unique_Levels, true},
      {T::CompleteLevels, S::Levels_Without_Losing_Customers, !r.customerLost},
      {T::UniqueLevels, S::None, true},
      {T::CityLevels, S::None, true},
  };
  for (const Step& s : steps) {
    if (moved) break;
    if (!s.send) continue;
    // Steps that count particular levels pass the level number; the others pass -1, as they do for
    // stars.
    const bool withLevel = s.sub == S::Unique_Levels || s.sub == S::Levels_Without_Losing_Customers ||
                           s.type == T::UniqueLevels || s.type == T::StarsCollect;
    DailyQuestManager::OnEventForQuest(s.type, s.sub, withLevel ? r.levelNumber : -1,
                                       s.type == T::StarsCollect ? r.newStars : -1);
  }
  DailyQuestManager::isQuestPresentInCurrentSet.RemoveAll(listener);
}

}  // namespace kalvette::DailyQuestLevelReports
