#pragma once
// The platform store's side of the purchases. This edition pays through the
// partner alone: the platform store never reports itself ready, so a buy
// path that needs it records what it wanted, asks it to get ready, and ends
// with the purchase controller's operation time-out.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kalvette {

class Purchaser {
 public:
  static inline bool isInitialising = false;
  static bool IsInitialized() { return false; }
  // Gets ready once between two of the purchase controller's time-outs, and only online.
  static void InitializePurchasing();
  static void BuyConsumable(std::string_view) {}
  // The store configuration's packs: the coin and gem sections become the
  // packs the purchase controller grants, and the mini store takes its
  // texts. A document without the mini store's section changes nothing;
  // false when the document's packs do not read (nothing is changed then).
  static bool GetDataForLocalisedStrings(const nlohmann::json& document);
};

}  // namespace kalvette
