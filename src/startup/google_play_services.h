#pragma once
// The platform's game services. TODO(startup): sign-in; this build has no game
// services to sign in to yet, so the player is never signed in.

namespace kalvette {

class GooglePlayServices {
 public:
  static bool IsAuthenticated() { return false; }
};

}  // namespace kalvette
