#pragma once
// The store screen. TODO(store): the screen itself; this is its place in the machine.

#include <array>

#include "shell/menu_state.h"

namespace kalvette {

class StoreMenuState : public MenuState {
 public:
  void Awake() override { stateID = StateID::StoreMenuState; }
  static void CheckTwitterFollowed() {}  // TODO(store): the follow reward

  // The free tab's rows: what each pays in coins and gems. Row 0 is the social
  // login, 1 inviting friends (the career screen shows it), 3 the page like, 4 the follow.
  std::array<int, 6> freePackCoinValues{1000, 500, 0, 500, 500, 0};
  std::array<int, 6> freePackGemValues{10, 5, 0, 5, 5, 0};
};

}  // namespace kalvette
