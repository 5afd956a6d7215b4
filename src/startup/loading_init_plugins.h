#pragma once
// Marks the native plug-ins as started and keeps the game-services sign-in
// button and the achievements button in line with the sign-in state.

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class InitPlugins : public platform::Component {
 public:
  static InitPlugins* instance();

  platform::Ref<platform::Node> googleplayGamesButton;
  platform::Ref<platform::Node> achievmentButton;

  void Awake() override;
  void Start() override;
  // Signed in: the achievements button instead of the sign-in button.
  void CheckGoogleplayLoggIn();
};

}  // namespace kalvette
