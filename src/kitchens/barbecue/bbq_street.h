#pragma once
// The barbecue street (city 6) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bbq_street{188};

class BbqStreet : public Street {
 public:
  int City() const override;
  const StreetLevels& Levels() const override;  // bbq_levels.cpp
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
  std::string Tune() const override { return "barbecue_theme"; }
  // The yard draws its own street; the level's awning and serving counter come
  // from its sheet too, so no other street's trim shows over the barn.
  std::string BackdropArt() const override { return "barbecue"; }
  SkyBand AboveBackdrop() const override { return {0x3a3e44, 0x2a1a18}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  std::optional<SoundState> AmbienceLoop() const override;
  const SupportGrants* Grants() const override;  // bbq_support.cpp
  void ArmLevelLessons() const override;         // bbq_lessons.cpp
};

struct CustomerStreet;
// How the street's customers order their dessert.
CustomerStreet BbqCustomerStreet();

// How the street's orders show in a customer's bubble.
const OrderIconLayout& BbqOrderIcons();

}  // namespace kalvette
