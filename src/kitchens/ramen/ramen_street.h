#pragma once
// The ramen street (city 15) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

struct OrderIconLayout;

// The report sent when the street's last level is done, numbered as it
// always was.
inline constexpr AnalyticsEventName street_completed_ramen_street{197};

class RamenStreet : public Street {
 public:
  static constexpr int kCity = 15;
  int City() const override { return kCity; }
  const StreetLevels& Levels() const override;  // ramen_street.cpp
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override;
  int ProductCount() const override;
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetMissions* Missions() const override;  // ramen_missions.cpp
  const StreetExterior* Exterior() const override;  // ramen_exterior.cpp
  const StreetCards* Cards() const override;        // ramen_upgrade_cards.cpp
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;  // ramen_customers.cpp
  std::string Tune() const override { return "ramen_theme"; }
  // The bar draws its own backdrop, noren and counter from its art.
  std::string BackdropArt() const override;
  SkyBand AboveBackdrop() const override { return {0x141014, 0x141014}; }
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  std::optional<SoundState> ResumeSound() const override;
  std::string_view ArtFolder() const override { return "ramen"; }
  std::string_view KitchenArt() const override;
  // Opened by live operations: the street is there only while its switch is on.
  bool SwitchedOn() const override;
  const SupportGrants* Grants() const override;  // ramen_support.cpp
};

struct CustomerStreet;
CustomerStreet RamenCustomerStreet();

}  // namespace kalvette
