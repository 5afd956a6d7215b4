#pragma once
// The mini store's purchase controller. TODO(store): the mini store; no scene
// has one yet.

namespace kalvette {

class MiniStoreScript {
 public:
  static inline MiniStoreScript* current = nullptr;
  static MiniStoreScript* instance() { return current; }

  bool gemItem = false;   // a combo pack is being bought
  int buycoinorgems = 0;  // which one (0 or 1)
  // TODO(store): grant the combo pack; clears the mark.
  void BuyCoinOrGems(int) { gemItem = false; }
};

}  // namespace kalvette
