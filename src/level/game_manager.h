#pragma once
// The level controller of a city scene.
// TODO(level): the controller itself; no scene has one yet, so instance() finds none.

#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class GameManager : public platform::Component {
 public:
  static GameManager* instance() { return platform::Instance<GameManager>::Get(); }

  bool isInterruptable = true;                          // a focus loss may pause the level
  std::vector<platform::Ref<platform::Node>> goldStar;  // the level's star objects

  // Coins earned in the level so far. TODO(level): the level loop's wallet.
  static inline int coinsCollected = 0;
  // TODO(level): shows the customers still to come on the level screen.
  static void UpdateTextOnLevelLoad() {}

  // TODO(level): the stored coin and gem balances ("TC", "TG").
  static void SetTC(int) {}
  static void SetTG(int) {}
};

}  // namespace kalvette
