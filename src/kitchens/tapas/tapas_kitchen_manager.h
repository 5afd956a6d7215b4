#pragma once
// The tapas street's kitchen.

namespace kalvette {

class TapasKitchenManager {
 public:
  // Fill time, in whole seconds, of the fresca dispenser last started.
  // TODO(kitchens/tapas): the kitchen itself; nothing sets this yet.
  static inline int clipLength = 0;
};

}  // namespace kalvette
