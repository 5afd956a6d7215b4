#pragma once
// The pasta street (city 0) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

class PastaStreet : public Street {
 public:
  int City() const override { return 0; }
  // Levels, lessons and first-run reports (pasta_levels.cpp).
  const StreetLevels& Levels() const override;
  bool FirstRoad() const override { return true; }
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
};

}  // namespace kalvette
