#pragma once
// The social network as the game reaches it: a login that asks for the
// player's profile and mail address and answers later (or, on a bad line,
// never), a logout, and the friends who play the game with their progress.
// The program installs what the device has (on the desktop, the local
// stand-in); with nothing installed there is no social network at all and the
// login buttons stay hidden.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/player_fb_data.h"

namespace kalvette {

// The player's side of a completed login.
struct SocialIdentity {
  std::string userId;
  std::string name;
  std::string gender;
  std::string accessToken;  // kept in memory only: never stored, shown, logged or sent
  int friendsCount = 0;
};

class SocialNetwork {
 public:
  // Nothing for a refused or cancelled login.
  using LoginDone = std::function<void(std::optional<SocialIdentity>)>;
  virtual ~SocialNetwork() = default;

  virtual bool IsLoggedIn() const = 0;
  // The answer comes through `done` on the main thread, in a later frame, or never.
  virtual void LogIn(const std::vector<std::string>& permissions, LoginDone done) = 0;
  virtual void LogOut() = 0;
  // Hands over the answers that have arrived; the waiting login calls it each frame.
  virtual void Poll() {}
  // The friends who play, as the network last reported them; empty while logged out.
  virtual std::vector<PlayerFbData> Friends() const = 0;

  // The installed network, or none.
  static SocialNetwork* Get();
  static void Install(std::unique_ptr<SocialNetwork> network);
};

}  // namespace kalvette
