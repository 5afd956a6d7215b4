#pragma once
// The space street (city 14) as the shared code sees it: an orbital diner on
// a ring station, a pan-and-plate kitchen of its own.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_space_street{196};

class SpaceStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 14;
  int City() const override { return kCity; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;  // space_scene.cpp
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x5a3a9a, 0x5a3a9a}; }
  std::string Tune() const override { return "space_theme"; }
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;        // space_upgrade_cards.cpp
  const StreetMissions* Missions() const override;  // space_missions.cpp
  const StreetExterior* Exterior() const override;  // space_exterior.cpp
  const StreetMapCard* MapCard() const override;    // space_map_card.cpp
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;  // space_sound_rows.cpp
  const StreetLevels& Levels() const override;          // space_levels.cpp
  void Join() const override;                           // the lesson's steps
  void ResultShown() const override;                    // the first result's word
  const StreetReward* AllStarsReward() const override;  // 20 gems for 30 levels at three stars
  std::string_view ArtFolder() const override { return "space"; }
  std::string_view KitchenArt() const override;
  const OrderIconLayout* OrderIcons() const override;  // space_order_icons.cpp
  const CustomerStreet& Customers() const override;    // space_customers.cpp
  const SupportGrants* Grants() const override;        // space_support.cpp
};

struct CustomerStreet;
// Who comes to the space street's counter.
CustomerStreet SpaceCustomerStreet();

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units.
inline constexpr std::array<float, 3> kSpaceBubbleX = {-1.618f, -1.605001f, -1.65f};
inline constexpr std::array<float, 3> kSpaceBubbleY = {1.344f, 0.58f, -0.1949999f};

}  // namespace kalvette
