#pragma once
// The bakery street (city 3) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

class BakeryStreet : public Street {
 public:
  // The street's lesson rows join the step table before any scene builds its guide panels.
  BakeryStreet();
  int City() const override { return 3; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  int FirstProduct() const override { return 66; }
  int ProductCount() const override { return 67; }
  ProductKind KindOf(int productId) const override;
  // Every row shows its top level in the celebrity chef's event, not in the chef challenge.
  bool LiftsLevels() const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
  // The art does not ship with the game: the city map downloads it and hands it in under this name.
  std::string BackdropArt() const override { return "bakery"; }
};

struct CustomerStreet;
// Who comes to the bakery counter.
CustomerStreet BakeryCustomerStreet();

}  // namespace kalvette
