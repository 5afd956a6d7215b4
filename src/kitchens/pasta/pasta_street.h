#pragma once
// The pasta street (city 0) as the shared code sees it.

#include <vector>

#include "customers/customer_street.h"
#include "kitchen/street.h"

namespace kalvette {

// The reports sent when the street's last level is done, numbered as they
// always were.
inline constexpr AnalyticsEventName pasta_street_level_40_completed{181};
inline constexpr AnalyticsEventName street_completed_pasta_street{182};

class PastaStreet : public Street {
 public:
  // The city number, for code that needs it before the street list is made.
  static constexpr int kCity = 0;
  int City() const override { return kCity; }
  SkyBand AboveBackdrop() const override { return {0x73c8f0, 0x4fb0e6}; }
  // Levels, lessons and first-run reports (pasta_levels.cpp).
  const StreetLevels& Levels() const override;
  // The street's upgrade key form, and its guide steps, which join the step
  // table as the street is added, before any scene builds its guide panels.
  void Join() const override;
  void ArmLevelLessons() const override;
  void MarkLevelWon(int levelNumber) const override;
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override { return 0; }
  int ProductCount() const override { return 12; }
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const StreetMapCard* MapCard() const override;
  const std::vector<BurstMission>* Bursts() const override;
  void AddSounds(StreetSounds& sounds) const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  bool TeachesFirstOrders() const override { return true; }
  bool FirstRoad() const override { return true; }
  void StartLevelLessons() const override;
  std::string_view ItemName(int productId) const override;
  const SupportGrants* Grants() const override;  // pasta_support.cpp
};

// The street's ten people, in the order of their voices.
const std::vector<CustomerLook>& PastaCustomerLooks();
// The street's guide steps, added to the step table.
void AddPastaSteps();
// Who comes to the pasta counter: the ten, cheese cake as their dessert.
CustomerStreet PastaCustomerStreet();

}  // namespace kalvette
