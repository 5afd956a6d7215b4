#pragma once
// The taco street's kitchen. TODO(kitchens/taco): the kitchen; no scene has it yet.

namespace kalvette {

class TacoKitchenManager {
 public:
  static TacoKitchenManager* instance() { return nullptr; }
  void ResetProgress() {}
};

}  // namespace kalvette
