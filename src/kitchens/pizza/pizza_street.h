#pragma once
// The pizza street (city 1) as the shared code sees it.

#include "customers/customer_street.h"
#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_pizza_street{183};

class PizzaStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 1;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // pizza_levels.cpp
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  std::string BackdropArt() const override { return "bundles/pizza.kvb"; }
  SkyBand AboveBackdrop() const override { return {0x1f2a5a, 0x141c40}; }
  std::string Tune() const override { return "pizza_theme"; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  // The first street's first-order lessons hold the bin here as they do there.
  bool TeachesFirstOrders() const override { return true; }
  KitchenHint EventKitchenHint() const override;
  const SupportGrants* Grants() const override;  // pizza_support.cpp
};

// How the pizza street serves: pizzas from the slabs and ovens, peach iced
// tea, chicken wings and chocolate truffles.
const ServeProfile& PizzaServeProfile();
// The pizza street's customers: the truffle is their dessert.
CustomerStreet PizzaCustomerStreet();

}  // namespace kalvette
