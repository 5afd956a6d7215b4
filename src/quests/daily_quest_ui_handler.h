#pragma once
// The daily-quest panel. TODO(quests): the panel; no scene has one yet.

#include "platform/node.h"

namespace kalvette {

class DailyQuestUIHandler {
 public:
  static DailyQuestUIHandler* Instance() { return nullptr; }
  static inline bool isDailyQuestAnimationPlaying = false;
  bool isInputEnabled = true;
  bool isUIActive = false;
  platform::Ref<platform::Node> go_UnClaimedQuestUI;

  void OnBack() {}
  void CloseUnlockedQuestUI() {}
  void OnClickShowUIButton() {}
  void ShowOnBoardingForDailyQuest() {}
};

}  // namespace kalvette
