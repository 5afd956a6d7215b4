#pragma once
// The pasta street's plates: a boiled pasta goes on an empty plate, then its
// own sauce and toppings. Red pasta (0) takes red sauce (1), cheese (2) and
// olive (3); white pasta (4) takes white sauce (5) and basil (6).

#include <array>
#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

class PastaPlateRules : public PlateRules {
 public:
  static constexpr int kProductCount = 12;  // ids 0 to 11

  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager&) const override { return 0; }
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override { return kProductCount; }

  // What each product is made of, by product id. Drinks and desserts are
  // never assembled on a plate, so their list holds an id no plate takes.
  static const std::array<std::vector<int>, kProductCount>& ProductIngredients();
};

}  // namespace kalvette
