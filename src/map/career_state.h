#pragma once
// The career screen. TODO(map): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class CareerState : public MenuState {
 public:
  void Awake() override { stateID = StateID::CareerState; }
};

}  // namespace kalvette
