#pragma once
// The purchase controller. TODO(store): purchases; no scene has one yet.

#include <optional>
#include <string>
#include <vector>

#include "platform/node.h"

namespace kalvette {

class InAppPurchaseScript {
 public:
  enum class TypeOfPayer : int { NonPayer = 0, OfferConvertedPayer = 1, Payer = 2 };
  // TODO(store): the payer classification; until purchases exist everyone is a non-payer.
  static inline TypeOfPayer typeOfPayer = TypeOfPayer::NonPayer;
  static void SetTypeOfPayer() {}
  // TODO(store): the controller of the store scene; none until the store exists.
  static inline InAppPurchaseScript* current = nullptr;
  static InAppPurchaseScript* instance() { return current; }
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
