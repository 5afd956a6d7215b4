#pragma once
// How the plates of a pan-and-plate kitchen take ingredients: only a laid
// plate takes anything, it keeps at most one main, and each side once. The
// dish is found from the main and its sides.

#include <vector>

#include "kitchen/pan_plate_roles.h"
#include "kitchen/plate_rules.h"

namespace kalvette {

class PanPlateRules : public PlateRules {
 public:
  PanPlateRules(int city, const PanPlateRoles& roles);

  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager& dish) const override;
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override { return static_cast<int>(recipes_.size()); }
  const std::vector<std::vector<int>>& Recipes() const override { return recipes_; }
  int FirstProduct() const override { return roles_.FirstDish(); }
  // A cooked or burnt main in the hand, as the plate sees it.
  std::optional<HeldSauce> Sauce(const platform::Node& held, const PlateDetails& plate) const override;

 private:
  int city_;
  const PanPlateRoles& roles_;
  std::vector<std::vector<int>> recipes_;
};

}  // namespace kalvette
