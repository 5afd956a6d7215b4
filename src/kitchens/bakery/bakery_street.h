#pragma once
// The bakery street (city 3) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bakers_street{185};

class BakeryStreet : public Street {
 public:
  // The street's lesson rows join the step table as the street is added, before
  // any scene builds its guide panels.
  void Join() const override;
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 3;
  int City() const override { return kCity; }
  // Levels, lessons and art (bakery_levels.cpp).
  const StreetLevels& Levels() const override;
  void ArmLevelLessons() const override;
  std::string_view ArtFolder() const override { return "bakery"; }
  std::string_view KitchenArt() const override { return "bakery"; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override { return 66; }
  int ProductCount() const override { return 67; }
  ProductKind KindOf(int productId) const override;
  // Every row shows its top level in the celebrity chef's event, not in the chef challenge.
  bool LiftsLevels() const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  // The art does not ship with the game: the city map downloads it and hands it in under this name.
  std::string BackdropArt() const override { return "bakery"; }
  SkyBand AboveBackdrop() const override { return {0xf7c6d9, 0xe9a6c2}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  // A level played again right after it counts for the replay mission.
  void LevelReplayed() const override;
  const SupportGrants* Grants() const override;  // bakery_support.cpp
};

struct CustomerStreet;
// Who comes to the bakery counter.
CustomerStreet BakeryCustomerStreet();

}  // namespace kalvette
