#pragma once
// The celebrity-chef event's screen over its level.

#include "events/chef_event_screen_state.h"

namespace kalvette {

class QuilloEventUIState : public ChefEventScreenState {
 public:
  void Awake() override { Register(StateID::QuilloEventUIState); }
};

}  // namespace kalvette
