#pragma once
// The casino screen. TODO(offers): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class CasinoState : public MenuState {
 public:
  void Awake() override { stateID = StateID::CasinoState; }
};

}  // namespace kalvette
