#pragma once
// The platform's game services. TODO(channel): sign-in; this build has no game
// services to sign in to yet, so the player is never signed in.

namespace kalvette {

class GooglePlayServices {
 public:
  static bool IsAuthenticated() { return false; }
  // Starts the sign-in; its end, signed in or not, shows the splash's login
  // panel while the splash is the scene. TODO(channel): switched off it ends
  // at once, not signed in.
  static void LogIn();
};

}  // namespace kalvette
