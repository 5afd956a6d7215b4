#pragma once
// The sandwich street (city 4) as the shared code sees it.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;
struct CustomerStreet;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_sandwich_street{186};

class SandwichStreet : public Street {
 public:
  static constexpr int kCity = 4;
  int City() const override { return kCity; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetMissions* Missions() const override;     // sandwich_missions.cpp
  const StreetExterior* Exterior() const override;     // sandwich_exterior.cpp
  const StreetCards* Cards() const override;           // sandwich_upgrade_cards.cpp
  const OrderIconLayout* OrderIcons() const override;  // sandwich_order_icons.cpp
  const CustomerStreet& Customers() const override;    // sandwich_customers.cpp
  std::string Tune() const override { return "sandwich_theme"; }
  // The deli draws its own avenue, awning and counter from its art.
  std::string BackdropArt() const override { return "sandwich"; }
  SkyBand AboveBackdrop() const override { return {0xd6ecf6, 0xa9d7ee}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // sandwich_street.cpp
  // The deli's art is downloaded with the city, under this name.
  std::string_view ArtFolder() const override { return "sandwich"; }
  std::string_view KitchenArt() const override { return "sandwich"; }
  const SupportGrants* Grants() const override;  // sandwich_support.cpp
};

CustomerStreet SandwichCustomerStreet();

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units. A sandwich stands taller than most dishes: the first sits
// low enough that its top bread stays inside the bubble.
inline constexpr std::array<float, 3> kSandwichBubbleY = {0.48f, -0.16f, -0.9f};

}  // namespace kalvette
