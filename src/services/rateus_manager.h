#pragma once
// The rate-us flow. TODO(services/rate-us): the flow, a device service of its own; no scene has it yet.

#include "platform/node.h"

namespace kalvette {

class RateusManager {
 public:
  static RateusManager* Instance() { return nullptr; }
  // The rate-us rewards the remote switches set.
  static inline int GemRewardOnRate = 0;
  static inline int CoinRewardOnRate = 0;
  platform::Ref<platform::Node> rateUsPopup;
  platform::Ref<platform::Node> rateUsRewardPopup;
};

}  // namespace kalvette
