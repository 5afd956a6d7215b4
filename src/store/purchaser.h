#pragma once
// The platform store's side of the purchases. This edition pays through the
// partner alone: the platform store never reports itself ready, so a buy
// path that needs it records what it wanted, asks it to get ready, and ends
// with the purchase controller's operation time-out.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "analytics/analytics_event_name.h"
#include "platform/sprite.h"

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
  // The same step gives the store's extra slots their words and the pack
  // items the configuration's art, then restarts the cascade and rewrites the
  // store's amounts.
  static bool GetDataForLocalisedStrings(const nlohmann::json& document,
                                         const std::vector<std::shared_ptr<platform::Sprite>>& sprites = {});
  // The attribution report of a price point; none for a price the reports do not know.
  static std::optional<AnalyticsEventName> UsdEventFor(float usdSpent);
  static void SendIapPurchasedInUsdEvent(float usdSpent);
};

}  // namespace kalvette
