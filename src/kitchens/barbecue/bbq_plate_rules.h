#pragma once
// The barbecue street's serving places. A main plate, once set out from the
// stack, takes one chop, grilled corn or zucchini (not both) and bread; a side
// tray takes each of mashed potato, hush puppies, baked beans and bread once;
// the oven's plates take a root beer on their mac and cheese, the fryer's a
// grilled zucchini on their corn dog. Plates and trays start from a base price.

#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

class BbqPlateRules : public PlateRules {
 public:
  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager& dish) const override;
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override;
  const std::vector<std::vector<int>>& Recipes() const override { return ProductIngredients(); }
  int FirstProduct() const override;

  // What each product is made of, from product 216 on; -1 for what no plate builds.
  static const std::vector<std::vector<int>>& ProductIngredients();
  // Whether the place with this plate id would take the ingredient now.
  static bool Takes(int plateId, const std::vector<int>& holds, bool setOut, int ingredientId);
  // The base price of a plate or side tray at the row's stored level.
  static int PlaceBasePrice(int plateId);
};

}  // namespace kalvette
