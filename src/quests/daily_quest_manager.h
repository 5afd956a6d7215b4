#pragma once
// Daily quests. TODO(quests): the quests; nothing refreshes them yet.

#include "shell/menu_system_update.h"

namespace kalvette {

class DailyQuestManager {
 public:
  static inline UpdateHandler showQuestUIOnRefresh;  // raised when the quests were refreshed
  static inline bool isShowDailyQuestUIOnRefresh = false;
};

}  // namespace kalvette
