#pragma once
// Daily quests. TODO(quests): the quests; nothing refreshes them yet, and the
// play events they are told of are dropped.

#include "shell/menu_system_update.h"

namespace kalvette {

enum class QuestType { Dishes, Beverages, SpecialItems, TipsCollect };
enum class QuestSubType { None };

class DailyQuestManager {
 public:
  static inline UpdateHandler showQuestUIOnRefresh;  // raised when the quests were refreshed
  static inline bool isShowDailyQuestUIOnRefresh = false;
  static inline int iCurrentCustomerServed = -1;  // the kind of the customer being served

  static void OnEventForQuest(QuestType, QuestSubType, int value, int stars) {}
};

}  // namespace kalvette
