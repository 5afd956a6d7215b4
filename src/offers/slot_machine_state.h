#pragma once
// The slot machine screen. TODO(offers): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class SlotMachineState : public MenuState {
 public:
  void Awake() override { stateID = StateID::SlotMachineState; }
};

}  // namespace kalvette
