#pragma once
// The chef challenge event screen. TODO(events): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class SuperChefUIState : public MenuState {
 public:
  void Awake() override { stateID = StateID::SuperChefUIState; }
};

}  // namespace kalvette
