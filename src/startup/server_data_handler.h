#pragma once
// The start-up controller of the splash scene: loads the game's data and
// decides whether the first-level demo is to be played.

#include "platform/scene.h"

namespace kalvette {

class ServerDataHandler {
 public:
  // TODO(startup): the splash controller is a component of the splash scene; until it lands there is none.
  static ServerDataHandler* instance() { return nullptr; }

  // True while the first-level demo is pending or being played.
  // TODO(startup): the stored flag and the splash's rules for it; reads as off.
  static bool OpenDemoLevel() { return false; }

  // Shows the login panel while the splash scene is active; elsewhere only lets the back key work again.
  // TODO(startup): the login panel.
  void SetFBUI() {}
};

}  // namespace kalvette
