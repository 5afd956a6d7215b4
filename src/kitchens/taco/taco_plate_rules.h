#pragma once
// The taco street's serving places. A taco plate set out from the stack
// takes one shell, hard or bowl, at most one of guacamole, salsa and refried
// beans, rice once, and cheese once it holds a shell; a chips plate the chips
// maker filled takes one dip; an empanada plate holds what the oven made.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::taco {

// What each product is made of, from product 704 on; -1 for what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
const GroupRules& PlaceRules();
std::shared_ptr<const PlateRules> Plates();

// The shared rules, but the appliances' own fillings are not a player's drop,
// and a plate that makes no product once it takes an ingredient is no
// product: it never keeps the id of what it was before.
class TacoPlateRules : public GroupPlateRules {
 public:
  using GroupPlateRules::GroupPlateRules;
  bool Place(ProductManager& dish, int ingredientId) const override;
};

}  // namespace kalvette::taco
