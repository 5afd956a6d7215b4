#pragma once
// The store screen. TODO(store): the screen itself; this is its place in the machine.

#include "shell/menu_state.h"

namespace kalvette {

class StoreMenuState : public MenuState {
 public:
  void Awake() override { stateID = StateID::StoreMenuState; }
  static void CheckTwitterFollowed() {}  // TODO(store): the follow reward
};

}  // namespace kalvette
