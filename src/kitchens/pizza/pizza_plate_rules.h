#pragma once
// The pizza street's slabs: a base goes on an empty slab and shows its shape
// (round, square or triangle); cheese, olives, pepperoni and jalapenos go on
// top, each once. Every pizza with cheese is a dish; a base with toppings
// but no cheese is still a pizza in the making, and nothing orders it.

#include <string>
#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

// The street's ingredient ids, which are also its ingredient rows plus 7.
namespace pizza_ids {
inline constexpr int kRound = 7, kSquare = 8, kTriangle = 9;
inline constexpr int kCheese = 10, kOlive = 11, kPepperoni = 12, kJalapeno = 13;
inline constexpr int kFirstId = kRound;
inline constexpr int kFirstProduct = 12;
inline constexpr int kProductCount = 27;  // ids 12 to 38
// The three shapes and the four toppings, in the order the slabs' groups and layers stand.
inline constexpr int kBases[] = {kRound, kSquare, kTriangle};
inline constexpr int kToppings[] = {kCheese, kOlive, kPepperoni, kJalapeno};
}  // namespace pizza_ids

class PizzaPlateRules : public PlateRules {
 public:
  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager&) const override { return 0; }
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override { return pizza_ids::kProductCount; }
  int FirstProduct() const override { return pizza_ids::kFirstProduct; }
  const std::vector<std::vector<int>>& Recipes() const override { return ProductIngredients(); }
  // A base groups its toppings, so an emptied pizza hides those too.
  DishResetLook ResetLook() const override { return DishResetLook::kHideNestedLayers; }
  // Only a baked pizza is served; a raw or burnt one is not what anybody ordered.
  bool Servable(const ProductManager& dish) const override;

  // What each product is made of, from id 12 on. The drink, the wings and
  // the truffle hold an id no slab takes.
  static const std::vector<std::vector<int>>& ProductIngredients();
  // Whether a product is a pizza.
  static bool IsPizza(int productId);
};

// A shape's index among the slab's groups (0 round, 1 square, 2 triangle), or -1.
int PizzaShapeIndex(int baseId);

}  // namespace kalvette
