#pragma once
// The kitchen upgrade screen. TODO(upgrades): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class UpgradeMenuState : public MenuState {
 public:
  void Awake() override { stateID = StateID::UpgradeMenuState; }
};

}  // namespace kalvette
