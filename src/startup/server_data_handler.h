#pragma once
// The splash controller. TODO(startup): the splash road and the stored
// "OpenDemoLevel" flag; until it lands no first-level demo is pending.

namespace kalvette {

class ServerDataHandler {
 public:
  static bool OpenDemoLevel() { return false; }
};

}  // namespace kalvette
