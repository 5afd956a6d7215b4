#pragma once
// Social features. TODO(analytics): the social manager; no scene has one yet.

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
};

}  // namespace kalvette
