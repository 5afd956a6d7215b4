#pragma once
// The pasta street's plates: a boiled pasta goes on an empty plate, then its
// own sauce and toppings. Red pasta (0) takes red sauce (1), cheese (2) and
// olive (3); white pasta (4) takes white sauce (5) and basil (6).

#include <string>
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
  static const std::vector<std::vector<int>>& ProductIngredients();
  const std::vector<std::vector<int>>& Recipes() const override { return ProductIngredients(); }

  std::optional<HeldSauce> Sauce(const platform::Node& held, const PlateDetails& plate) const override;
};

// The names a sauce carries in its pan or warmer slot, at the levels the
// kitchen shows now.
struct PastaSauceNames {
  std::string redCooked, redBurnt, whiteCooked, whiteBurnt;
};
PastaSauceNames CurrentSauceNames();
// The level a row's pictures and names show: the top one in the chef
// challenge, else the stored one.
int ShownLevel(bool appliance, int row);

}  // namespace kalvette
