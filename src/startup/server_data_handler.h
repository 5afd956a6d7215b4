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

  // Loads the city level file into Global::levelDataFromServer from its
  // encrypted copy in the account's folder, making the copy when it is
  // missing, damaged or older than the shipped file (offline_level_data.cpp).
  // TODO(startup): the splash controller calls this after the balance document.
  static void LoadOfflineLevelData();

  // TODO(startup): the sign-in attempt has ended; the splash goes on.
  void SetFBUI() {}
  // TODO(startup): loads the scene after the splash.
  void LoadNextScene() {}
};

}  // namespace kalvette
