#pragma once
// How a bubble tea comes together in its cup: one flavour juice, and boba,
// whipped cream and fruit garnish, each once and in any order. The cup's
// sorted ids name the tea.

#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

class ProductManager;

class BubbleTeaPlateRules : public PlateRules {
 public:
  // A cup set out takes one juice and each topping once, in any order.
  bool Place(ProductManager& cup, int ingredientId) const override;
  // The cup's own price: the glasses row's capacity at its stored level.
  int BasePrice(const ProductManager&) const override;
  std::optional<int> PriceRow(int ingredientId) const override;
  int Experience(int ingredientId) const override;
  int TemplateCount() const override;
  int FirstProduct() const override;
  const std::vector<std::vector<int>>& Recipes() const override { return TeaRecipes(); }

  static const std::vector<std::vector<int>>& TeaRecipes();
  // The price of a cup set out with nothing in it.
  static int EmptyCupPrice();
};

}  // namespace kalvette
