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
  std::vector<platform::Ref<platform::Node>> goldStar;  // the level's star objects, lit during play

  // TODO(level): the level loop keeps these; the result screen reads them.
  int score = 0;           // coins earned in the level, against the level's targets
  int coinsCollected = 0;  // coins picked up in the level
  int levelNumber = 0;     // the level's index among the stored star counts (city * 40 + level - 1)
  void ResetCoinLabel() {}

  // TODO(level): the stored coin and gem balances ("TC", "TG").
  static void SetTC(int) {}
  static void SetTG(int) {}
};

}  // namespace kalvette
