#pragma once
// The goals screen. TODO(quests): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class AchievementsState : public MenuState {
 public:
  void Awake() override { stateID = StateID::AchievementState; }
};

}  // namespace kalvette
