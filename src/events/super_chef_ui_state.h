#pragma once
// The chef challenge's screen over its level.

#include "events/chef_event_screen_state.h"

namespace kalvette {

class SuperChefUIState : public ChefEventScreenState {
 public:
  void Awake() override { Register(StateID::SuperChefUIState); }
};

}  // namespace kalvette
