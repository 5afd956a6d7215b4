#pragma once
// The ramen street's serving places. A bowl, once the broth pot has filled
// it, takes noodles and katsu and one of a boiled egg or nori; a side tray
// takes each of onigiri, egg rolls, katsu and soy sauce once; a gyoza plate
// takes its gyoza from the oven and then a kombucha tea, a takoyaki plate
// its takoyaki from the maker and then nori. Bowls start from the broth's
// price, trays from their own base price.

#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

namespace ramen {
// Raised when the ingredient a lesson step asks for lands on its place; the
// release that dropped it reads it to move the lesson on, and clears it.
inline bool ingredientSetOnPlate = false;
}  // namespace ramen

class RamenPlateRules : public PlateRules {
 public:
  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager& dish) const override;
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override;
  const std::vector<std::vector<int>>& Recipes() const override { return ProductIngredients(); }
  int FirstProduct() const override;

  // What each product is made of, from product 675 on; -1 for what no plate builds.
  static const std::vector<std::vector<int>>& ProductIngredients();
  // Whether the place with this plate id would take the ingredient now; a
  // shown dish is one the broth pot or its appliance has filled.
  static bool Takes(int plateId, const std::vector<int>& holds, bool shown, int ingredientId);
  // The base price of a bowl or side tray at the row's stored level; 0 elsewhere.
  static int PlaceBasePrice(int plateId);
};

}  // namespace kalvette
