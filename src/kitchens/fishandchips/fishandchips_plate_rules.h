#pragma once
// The fish-and-chips street's serving plates. A plate set out from the stack
// takes one cod and each of ketchup, hand-cut chips, mustard and mushy beans
// once, in any order; what lies on it names the dish.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::fishandchips {

// What each product is made of, from product 531 on, ids ascending; -1 for
// what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
const GroupRules& PlaceRules();
std::shared_ptr<const GroupPlateRules> PlateRules();
// An empty plate's price: the plate stack's capacity at its level.
int EmptyPlatePrice();

}  // namespace kalvette::fishandchips
