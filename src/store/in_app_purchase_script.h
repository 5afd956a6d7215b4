#pragma once
// The purchase controller. TODO(store): purchases; no scene has one yet.

#include <optional>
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
  // The purchase in progress, as the store describes it to the analytics
  // reports just before each purchase event. No text differs from "".
  static inline std::optional<std::string> productSKU;
  static inline std::optional<std::string> skuCategory;
  static inline std::optional<std::string> skuContent;
  static inline std::optional<std::string> usdPrice;
  static inline std::optional<std::string> offerName;
  static inline std::optional<std::string> errorCode;
  std::vector<platform::Ref<platform::Node>> offerStackList;  // the objects of the store's offer stack
  platform::Ref<platform::Node> loadingScreen;                // the holiday offer's purchase loading screen
};

}  // namespace kalvette
