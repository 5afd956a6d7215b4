#pragma once
// The level-end time booster. While its popup shows, customers stand still.
// TODO(level): the booster itself; no scene has one yet.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class BoostUIHandler : public platform::Component {
 public:
  static BoostUIHandler* instance() { return platform::Instance<BoostUIHandler>::Get(); }
  platform::Ref<platform::Node> BoostPopUp;
};

}  // namespace kalvette
