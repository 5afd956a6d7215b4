#pragma once
// The store's configuration, kept for the whole run. The splash waits for it
// before it loads the menu scene.
// TODO(store): the configuration itself; for now the component only exists.

#include "platform/component.h"
#include "platform/scene.h"

namespace kalvette {

class ServerIAPHandler : public platform::Component {
 public:
  static ServerIAPHandler* Instance() { return platform::Instance<ServerIAPHandler>::Get(); }
};

}  // namespace kalvette
