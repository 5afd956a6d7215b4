#pragma once
// The Tex-Mex street (city 2) as the shared code sees it.

#include "kitchen/street.h"

namespace kalvette {

class TexMexStreet : public Street {
 public:
  int City() const override { return 2; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  void BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const override;
  std::string BackdropArt() const override;
  std::string Tune() const override { return "texmex_theme"; }
  int FirstProduct() const override { return 39; }
  int ProductCount() const override { return 27; }
  ProductKind KindOf(int productId) const override;
  const UnlockTable& Unlocks() const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override;
  const StreetCards* Cards() const override;
  const StreetMissions* Missions() const override;
  const StreetExterior* Exterior() const override;
  const OrderIconLayout* OrderIcons() const override;
  const CustomerStreet& Customers() const override;
};

struct CustomerStreet;
// Who comes to the Tex-Mex counter.
CustomerStreet TexMexCustomerStreet();

}  // namespace kalvette
