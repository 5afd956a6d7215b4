#pragma once
// The waffle street (city 8) as the shared code sees it.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_waffle_street{190};

struct CustomerStreet;
struct OrderIconLayout;

class WaffleStreet : public Street {
 public:
  static constexpr int kCity = 8;
  int City() const override { return kCity; }
  void Join() const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const OrderIconLayout* OrderIcons() const override;  // waffle_order_icons.cpp
  const CustomerStreet& Customers() const override;    // waffle_customers.cpp
  void ArmLevelLessons() const override;               // waffle_lessons.cpp
  std::string Tune() const override { return "waffle_theme"; }
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0xe6f2f8, 0xbfddee}; }
  std::string_view KitchenArt() const override;
  const StreetMissions* Missions() const override;  // waffle_missions.cpp
  const StreetCards* Cards() const override;        // waffle_upgrade_cards.cpp
  const StreetExterior* Exterior() const override;  // waffle_exterior.cpp
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // waffle_street.cpp
  std::string_view ArtFolder() const override { return "waffle"; }
  const SupportGrants* Grants() const override;  // waffle_support.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units.
inline constexpr std::array<float, 3> kWaffleBubbleY = {0.82f, -0.025f, -0.82f};

}  // namespace kalvette
