#pragma once
// The screen a chef event's popups hold over its level (the shop, the extra
// life, the result): the map's HUD shows over the level's play area, and the
// event's own back key answers, not the screen's.

#include "shell/menu_state.h"

namespace kalvette {

class ChefEventScreenState : public MenuState {
 public:
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override {}

 protected:
  void Register(StateID id);
};

}  // namespace kalvette
