#pragma once
// The tapas street (city 13) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_tapas_street{195};

class TapasStreet : public Street {
 public:
  int City() const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetExterior* Exterior() const override;  // tapas_exterior.cpp
  const StreetMissions* Missions() const override;  // tapas_missions.cpp
  const StreetCards* Cards() const override;        // tapas_upgrade_cards.cpp
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  std::string Tune() const override { return "tapas_theme"; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  bool ExteriorPricesFromTables() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;
  std::string_view ArtFolder() const override { return "tapas"; }
  std::string_view KitchenArt() const override { return "tapas"; }
  std::string BackdropArt() const override { return "tapas"; }
  SkyBand AboveBackdrop() const override { return {0xe8d8bc, 0xd9c29c}; }
  // A bubble leaves its icons at the size they have.
  bool KeepsIconSize() const override { return true; }
  const SupportGrants* Grants() const override;  // tapas_support.cpp
};

// How the street's orders show in a customer's bubble.
const OrderIconLayout& TapasOrderIcons();

}  // namespace kalvette
