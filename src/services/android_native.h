#pragma once
// The studio's native helper. TODO(services): this build has no native helper,
// so no local notification ever launched the game.

namespace kalvette {

class AndroidNative {
 public:
  static int GetNotificationID() { return -1; }
};

}  // namespace kalvette
