#pragma once
// Social features. TODO(analytics): the social manager; no scene has one yet.

#include <array>

#include "analytics/player_fb_data.h"

namespace kalvette {

class FacebookManager {
 public:
  static FacebookManager* instance() { return nullptr; }
  void OnClickConfirmFBLogout() {}

  // The invite reward from the balance document: friends to invite, and the
  // coins and gems it pays.
  static inline int friendsNeeded = 0;
  static inline int coinRewardedForInvite = 0;
  static inline int gemRewardedForInvite = 0;

  // The friends of each city slot, slot 1 first: city c's friends are in slot c + 1.
  // There is no social login, so every slot stays empty in play.
  static constexpr int kCitySlots = 24;
  static inline std::array<FriendList, kCitySlots> cityFriends{};
  // The list of city c (slot c + 1); an empty list for a city without a slot.
  static const FriendList& FriendsOfCity(int city);
};

}  // namespace kalvette
