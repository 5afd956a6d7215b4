#pragma once
// The purchase controller. TODO(store): purchases; no scene has one yet.

#include <vector>

#include "platform/node.h"

namespace kalvette {

class InAppPurchaseScript {
 public:
  // TODO(store): the controller of the store scene; none until the store exists.
  static inline InAppPurchaseScript* current = nullptr;
  static InAppPurchaseScript* instance() { return current; }
  static inline bool isOperationTimerStart = false;
  std::vector<platform::Ref<platform::Node>> offerStackList;  // the objects of the store's offer stack
  platform::Ref<platform::Node> loadingScreen;                // the holiday offer's purchase loading screen

  // What is being bought: a coin or a gem pack, and its index.
  bool coins = false;
  bool gems = false;
  int buycoins = 0;
  int buygems = 0;
  // TODO(store): grant the pack and clear the mark and the pending order.
  void BuyCoins(int) { coins = false; }
  void BuyGems(int) { gems = false; }
};

}  // namespace kalvette
