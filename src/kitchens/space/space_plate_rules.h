#pragma once
// The space street's plates follow the shared pan-and-plate rules; only its
// block of products differs: the kabab and the zing come before the 24
// dishes and the churros after, so the menu's templates run from the
// street's first product with those three never plated.

#include <memory>

#include "kitchen/pan_plate_rules.h"

namespace kalvette {

class SpacePlateRules : public PlateRules {
 public:
  SpacePlateRules();

  bool Place(ProductManager& dish, int ingredientId) const override { return plates_.Place(dish, ingredientId); }
  int BasePrice(const ProductManager& dish) const override { return plates_.BasePrice(dish); }
  std::optional<int> PriceRow(int ingredientId) const override { return plates_.PriceRow(ingredientId); }
  int TemplateCount() const override { return static_cast<int>(recipes_.size()); }
  const std::vector<std::vector<int>>& Recipes() const override { return recipes_; }
  int FirstProduct() const override;
  std::optional<HeldSauce> Sauce(const platform::Node& held, const PlateDetails& plate) const override {
    return plates_.Sauce(held, plate);
  }

 private:
  PanPlateRules plates_;
  std::vector<std::vector<int>> recipes_;
};

}  // namespace kalvette
