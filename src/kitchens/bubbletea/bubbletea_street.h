#pragma once
// The bubble tea street (city 10) as the shared code sees it.

#include <array>

#include "kitchen/street.h"

namespace kalvette {

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_bubble_tea_street{192};

struct CustomerStreet;
struct OrderIconLayout;

class BubbleTeaStreet : public Street {
 public:
  static constexpr int kCity = 10;
  int City() const override { return kCity; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;  // bubbletea_street.cpp
  std::shared_ptr<const PlateRules> Plates() const override;
  const OrderIconLayout* OrderIcons() const override;  // bubbletea_customers.cpp
  const CustomerStreet& Customers() const override;    // bubbletea_customers.cpp
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x353064, 0x1e1a40}; }
  std::string_view KitchenArt() const override;
  const StreetMissions* Missions() const override;  // bubbletea_missions.cpp
  const StreetCards* Cards() const override;        // bubbletea_upgrade_cards.cpp
  const StreetExterior* Exterior() const override;  // bubbletea_exterior.cpp
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;  // bubbletea_street.cpp
  std::string Tune() const override { return "bubbletea_theme"; }
  std::string_view ArtFolder() const override { return "bubble_tea"; }
  const SupportGrants* Grants() const override;  // bubbletea_support.cpp
  void Join() const override;                    // bubbletea_lessons.cpp
  void ArmLevelLessons() const override;         // bubbletea_lessons.cpp
  void StartLevelLessons() const override;       // bubbletea_lessons.cpp
};

// Where the order icons stand in a customer's bubble, by slot, in the
// bubble's units.
inline constexpr std::array<float, 3> kBubbleTeaBubbleY = {0.82f, -0.025f, -0.82f};

}  // namespace kalvette
