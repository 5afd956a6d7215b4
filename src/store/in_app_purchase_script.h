#pragma once
// The purchase controller. TODO(store): purchases; no scene has one yet.

#include <string>
#include <vector>

#include "platform/node.h"

namespace kalvette {

class InAppPurchaseScript {
 public:
  static InAppPurchaseScript* instance() { return nullptr; }
  // TODO(store): the packs' coin and gem amounts from "IAP"; nothing reads them yet.
  static void ParseIAPData(const std::string& jsonString) { (void)jsonString; }
  static inline bool isOperationTimerStart = false;
  std::vector<platform::Ref<platform::Node>> offerStackList;  // the objects of the store's offer stack
  platform::Ref<platform::Node> loadingScreen;                // the holiday offer's purchase loading screen
};

}  // namespace kalvette
