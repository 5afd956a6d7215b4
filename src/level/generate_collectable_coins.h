#pragma once
// Reward icons flying to the counters. TODO(level): the icons; no scene has them yet.

#include "platform/node.h"

namespace kalvette {

class GenerateCollectableCoins {
 public:
  static GenerateCollectableCoins* instance() { return nullptr; }
  platform::Ref<platform::Node> parentObj;  // the holder of the flying icons
};

}  // namespace kalvette
