#pragma once
// The Asian street (city 5) as the shared code sees it: a noodle-and-wok house.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_oriental_street{187};

class AsianStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 5;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // asian_levels.cpp
  // The art does not ship with the game: the city map downloads the bundle baked from this folder.
  std::string_view ArtFolder() const override { return "asian"; }
  std::string_view KitchenArt() const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x1e7a5c, 0x1e7a5c}; }
  std::string Tune() const override { return "asian_theme"; }
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  const SupportGrants* Grants() const override;  // asian_support.cpp
};

struct CustomerStreet;
// Who comes to the noodle house.
CustomerStreet AsianCustomerStreet();

}  // namespace kalvette
