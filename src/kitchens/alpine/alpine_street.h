#pragma once
// The Alpine street (city 12) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;
struct CustomerStreet;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bratwurst_street{194};

class AlpineStreet : public Street {
 public:
  int City() const override;
  const StreetLevels& Levels() const override;  // alpine_street_levels.cpp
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
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  std::string Tune() const override { return "alpine_theme"; }
  // The chalet draws its own street; the level's awning and serving counter
  // come from its sheet too.
  std::string BackdropArt() const override { return "alpine"; }
  SkyBand AboveBackdrop() const override { return {0x6e4422, 0x6e4422}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const SupportGrants* Grants() const override;  // alpine_support.cpp
  void ArmLevelLessons() const override;         // alpine_lessons.cpp
  // The kitchen's art is downloaded with the street.
  std::string_view ArtFolder() const override { return "alpine"; }
  std::string_view KitchenArt() const override { return "alpine"; }
};

// How the street's customers order their dessert.
CustomerStreet AlpineCustomerStreet();

// How the street's orders show in a customer's bubble.
const OrderIconLayout& AlpineOrderIcons();

}  // namespace kalvette
