#pragma once
// The level controller of a city scene.
// TODO(level): the controller itself; no scene has one yet, so instance() finds none.

#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"
#include "state/stored.h"

namespace kalvette {

class GameManager : public platform::Component {
 public:
  static GameManager* instance() { return platform::Instance<GameManager>::Get(); }

  // True while the level runs and customers may come in; burns count only then.
  // TODO(level): set by the level loop.
  static inline bool canGoInside = false;

  bool isInterruptable = true;                          // a focus loss may pause the level
  std::vector<platform::Ref<platform::Node>> goldStar;  // the level's star objects

  // Coins earned in the level so far. TODO(level): the level loop's wallet.
  static inline int coinsCollected = 0;
  // TODO(level): shows the customers still to come on the level screen.
  static void UpdateTextOnLevelLoad() {}

  // TODO(level): the stored coin and gem balances ("TC", "TG").
  static void SetTC(int) {}
  static void SetTG(int) {}
  // TODO(level): the wallet's own reads; these read the stored balances straight from the store.
  static int TC() { return ScrambledB::Read("TC", 0); }
  static int TG() { return ScrambledB::Read("TG", 0); }
};

}  // namespace kalvette
