#pragma once
// The breakfast street (city 7) as the shared code sees it.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_breakfast_street{189};

class BreakfastStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 7;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // breakfast_levels.cpp
  // The art does not ship with the game: the city map downloads the bundle baked from this folder.
  std::string_view ArtFolder() const override { return "breakfast"; }
  std::string_view KitchenArt() const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0xfff6e2, 0xf6e2b8}; }
  std::string Tune() const override { return "breakfast_theme"; }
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
  const std::vector<SharedChecks::Row>* LevelChecks() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  const SupportGrants* Grants() const override;  // breakfast_support.cpp
};

struct CustomerStreet;
// Who comes to the diner.
CustomerStreet BreakfastCustomerStreet();

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units.
inline constexpr std::array<float, 3> kBreakfastBubbleY = {1.5f, 0.74f, -0.0349999f};
inline constexpr std::array<float, 3> kBreakfastBubbleX = {-1.657501f, -1.605001f, -1.65f};

}  // namespace kalvette
