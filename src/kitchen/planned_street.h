#pragma once
// A street whose kitchen is not built yet: a place on the city map that shows
// "coming soon". Its descriptor lives in the street's own folder all the same,
// so that what shared code asks of the street (how many levels, its sounds)
// already has one home when the kitchen arrives.

#include "kitchen/street.h"

namespace kalvette {

class PlannedStreet : public Street {
 public:
  explicit PlannedStreet(int city) : city_(city) {}

  int City() const override { return city_; }
  bool HasKitchen() const override { return false; }
  Kitchen& AddKitchen(platform::Node& node) const override;
  int FirstProduct() const override { return 0; }
  int ProductCount() const override { return 0; }
  ProductKind KindOf(int productId) const override;
  const ServeProfile& Serves() const override;
  std::shared_ptr<const PlateRules> Plates() const override { return nullptr; }
  const UnlockTable& Unlocks() const override;

 private:
  int city_;
};

}  // namespace kalvette
