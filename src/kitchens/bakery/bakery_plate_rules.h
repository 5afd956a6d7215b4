#pragma once
// The bakery's cake plates: a square or round sponge goes on an empty plate,
// then butter cream, glaze and fruit, each at most once. A plate's sorted ids
// name the cake: square cakes are products 66 to 97, round ones 98 to 129, in
// the order of the topping sets below.

#include <string>
#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

// The bakery's ingredient ids; an ingredient's upgrade row is its id less 20.
enum BakeryIngredient : int {
  kSquareBase = 20,
  kRoundBase = 21,
  kButterCream = 22,
  kGlaze = 23,
  kRaspberry = 24,
  kOrange = 25,
  kCherry = 26,
  kGems = 27,
};

inline constexpr int kFirstCake = 66;
inline constexpr int kCakesPerBase = 32;
inline constexpr int kHotChocolate = 130, kWaffle = 131, kDonut = 132;

class BakeryPlateRules : public PlateRules {
 public:
  static constexpr int kProductCount = 67;  // ids 66 to 132

  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager&) const override { return 0; }
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override { return kProductCount; }
  int FirstProduct() const override { return kFirstCake; }
  const std::vector<std::vector<int>>& Recipes() const override { return CakeRecipes(); }
  // A cake is handed over only once it has been through the oven.
  bool Servable(const ProductManager& dish) const override;

  // What each product is made of, from product 66 on; the drinks, waffle and
  // donut hold an id no plate takes.
  static const std::vector<std::vector<int>>& CakeRecipes();
  static bool IsCake(int productId) { return productId >= kFirstCake && productId < kFirstCake + 2 * kCakesPerBase; }
  static bool HasCherry(int productId);
};

}  // namespace kalvette
