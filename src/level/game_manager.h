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
  bool canGoInside = true;                              // the kitchen takes touches; TODO(level): set by the level loop
  std::vector<platform::Ref<platform::Node>> goldStar;  // the level's star objects

  // TODO(level): the stored coin and gem balances ("TC", "TG").
  static void SetTC(int) {}
  static void SetTG(int) {}
};

}  // namespace kalvette
