#pragma once
// The store's configuration from the server, kept across scene loads.
// TODO(store): the configuration itself; the object only marks that the
// start-up made it, which the menu scene's load waits for.

#include "platform/component.h"
#include "platform/scene.h"

namespace kalvette {

class ServerIAPHandler : public platform::Component {
 public:
  static ServerIAPHandler* Instance() { return platform::Instance<ServerIAPHandler>::Get(); }
  void Awake() override { platform::SceneManager::DontDestroyOnLoad(node()); }
};

}  // namespace kalvette
