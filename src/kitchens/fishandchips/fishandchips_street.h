#pragma once
// The fish-and-chips street (city 11) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_fish_n_chips_street{193};

class FishAndChipsStreet : public Street {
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
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  std::string Tune() const override { return "fishandchips_theme"; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // fishandchips_street.cpp
  void ArmLevelLessons() const override;        // fishandchips_lessons.cpp
  std::string_view ArtFolder() const override { return "fish_and_chips"; }
  std::string_view KitchenArt() const override { return "fish_and_chips"; }
  std::string BackdropArt() const override { return "fish_and_chips"; }
  SkyBand AboveBackdrop() const override { return {0xcfe8f2, 0x9fcfe6}; }
  // A bubble leaves its icons at the size they have.
  bool KeepsIconSize() const override { return true; }
  const SupportGrants* Grants() const override;     // fishandchips_support.cpp
  const StreetMissions* Missions() const override;  // fishandchips_missions.cpp
  const StreetCards* Cards() const override;        // fishandchips_upgrade_cards.cpp
  const StreetExterior* Exterior() const override;  // fishandchips_exterior.cpp
};

// How the street's orders show in a customer's bubble.
const OrderIconLayout& FishAndChipsOrderIcons();

}  // namespace kalvette
