#pragma once
// The level-end time booster. TODO(level): the booster; no scene has one yet.

#include "platform/node.h"

namespace kalvette {

class BoostUIHandler {
 public:
  static BoostUIHandler* instance() { return nullptr; }
  platform::Ref<platform::Node> BoostPopUp;
};

}  // namespace kalvette
