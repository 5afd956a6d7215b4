#pragma once
// The exterior upgrade screen. TODO(upgrades): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class ExteriorUpgradeState : public MenuState {
 public:
  void Awake() override { stateID = StateID::ExteriorUpgradeState; }
};

}  // namespace kalvette
