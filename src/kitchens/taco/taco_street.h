#pragma once
// The taco street (city 16) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;

class TacoStreet : public Street {
 public:
  static constexpr int kCity = 16;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // taco_street.cpp
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetMissions* Missions() const override;  // taco_missions.cpp
  const StreetExterior* Exterior() const override;  // taco_exterior.cpp
  const StreetCards* Cards() const override;        // taco_upgrade_cards.cpp
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;  // taco_customers.cpp
  std::string Tune() const override { return "taco_theme"; }
  // The stand draws its own backdrop, awning and counter from its art.
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x8ad8e8, 0x5fc6de}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  std::string_view ArtFolder() const override { return "taco"; }
  std::string_view KitchenArt() const override;
  // Opened by live operations: the street is there only while its switch is on.
  bool SwitchedOn() const override;
  void LevelRetried() const override;
  void LevelAbandoned() const override;
  void StartLevelLessons() const override;  // taco_street.cpp
  // A bubble popping in puts every customer's icons back at once.
  bool RestsEveryBubble() const override { return true; }
  const SupportGrants* Grants() const override;  // taco_support.cpp
};

}  // namespace kalvette
