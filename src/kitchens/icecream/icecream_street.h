#pragma once
// The ice cream street (city 9) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct CustomerStreet;
struct OrderIconLayout;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_icecream_street{191};

// The art bundle of the parlour's kitchen.
inline constexpr const char* kIcecreamArt = "ice_cream";

class IcecreamStreet : public Street {
 public:
  static constexpr int kCity = 9;
  static constexpr int kFirstProduct = 372;
  static constexpr int kProductCount = 104;  // 372 to 475
  int City() const override { return kCity; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override { return kFirstProduct; }
  int ProductCount() const override { return kProductCount; }
  ProductKind KindOf(int productId) const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const UnlockTable& Unlocks() const override;  // icecream_unlocks.cpp
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;  // icecream_customers.cpp
  std::string Tune() const override { return "icecream_theme"; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  std::string_view QuestTextKey(std::string_view key) const override;
  void AddSounds(StreetSounds& sounds) const override;
  const StreetLevels& Levels() const override;
  std::string_view ArtFolder() const override { return "ice_cream"; }
  std::string_view KitchenArt() const override { return kIcecreamArt; }
  std::string BackdropArt() const override { return kIcecreamArt; }
  SkyBand AboveBackdrop() const override { return {0xbfe3f5, 0x8fccee}; }
  const SupportGrants* Grants() const override;     // icecream_support.cpp
  void Join() const override;                       // icecream_lessons.cpp
  void StartLevelLessons() const override;          // icecream_lessons.cpp
  void ArmLevelLessons() const override;            // icecream_lessons.cpp
  const StreetMissions* Missions() const override;  // icecream_missions.cpp
  const StreetCards* Cards() const override;        // icecream_upgrade_cards.cpp
  const StreetExterior* Exterior() const override;  // icecream_exterior.cpp
};

}  // namespace kalvette
