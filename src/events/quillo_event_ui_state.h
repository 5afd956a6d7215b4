#pragma once
// The celebrity-chef event screen. TODO(events): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class QuilloEventUIState : public MenuState {
 public:
  void Awake() override { stateID = StateID::QuilloEventUIState; }
};

}  // namespace kalvette
