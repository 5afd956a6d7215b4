#pragma once
// Plate rules for a kitchen whose places come in kinds (plate_groups.h): a
// place takes what its kind's rule allows, starts from its kind's base price,
// and an ingredient adds the price of its own row, numbered from the
// street's first ingredient id.

#include <vector>

#include "kitchen/plate_groups.h"
#include "kitchen/plate_rules.h"

namespace kalvette {

struct GroupPlateTable {
  GroupRules places;
  const std::vector<std::vector<int>>* recipes = nullptr;  // from the first product on; -1 for none plated
  int firstProduct = 0;
  int productCount = 0;
  int firstIngredient = 0;  // its ingredient row is 0
  int lastIngredient = -1;  // inclusive; ids past it add no price
  DishResetLook resetLook = DishResetLook::kHideLayers;
};

class GroupPlateRules : public PlateRules {
 public:
  explicit GroupPlateRules(GroupPlateTable table) : table_(std::move(table)) {}

  bool Place(ProductManager& dish, int ingredientId) const override;
  int BasePrice(const ProductManager& dish) const override;
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override { return table_.productCount; }
  const std::vector<std::vector<int>>& Recipes() const override { return *table_.recipes; }
  int FirstProduct() const override { return table_.firstProduct; }
  DishResetLook ResetLook() const override { return table_.resetLook; }

  const GroupRules& Places() const { return table_.places; }

 private:
  GroupPlateTable table_;
};

}  // namespace kalvette
