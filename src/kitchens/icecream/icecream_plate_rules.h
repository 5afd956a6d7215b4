#pragma once
// How a cone comes together. A candy-floss cone stands in a maker slot or a
// fridge slot; the maker adds its scoop once it is ready, and the toppings are
// dropped on. A cone's sorted ids name the cone on the menu.

#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

class ProductManager;

class IcecreamConeRules : public PlateRules {
 public:
  // A topping onto a cone: never twice the same, never on a ruined cone; a
  // cone with its scoop takes toppings while it holds at most four ids, one
  // without while it holds at most three.
  bool Place(ProductManager& cone, int ingredientId) const override;
  int BasePrice(const ProductManager&) const override { return 0; }
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override;
  int FirstProduct() const override;
  const std::vector<std::vector<int>>& Recipes() const override { return ConeRecipes(); }
  DishResetLook ResetLook() const override { return DishResetLook::kKeepPicture; }

  // Whether a topping would go on this cone (the rule of Place, without placing).
  static bool TakesTopping(const ProductManager& cone, int ingredientId);
  // Whether the cone holds one of the four scoops.
  static bool HasScoop(const ProductManager& cone);
  // Each product's ingredients from the first product on; {-1} for the
  // smoothies and the cake pop.
  static const std::vector<std::vector<int>>& ConeRecipes();
};

}  // namespace kalvette
