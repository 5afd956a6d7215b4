#pragma once
// Social features. TODO(analytics): the social manager; no scene has one yet.

namespace kalvette {

class FacebookManager {
 public:
  static FacebookManager* instance() { return nullptr; }
  void OnClickConfirmFBLogout() {}
};

}  // namespace kalvette
