#pragma once
// The Alpine street's serving places. A plate, once set out from the stack,
// takes a pretzel bun and then a bratwurst in it, or a rosti on its own, and
// each sauce and the sauerkraut once; a potato-skins plate is filled by the
// oven and takes only its three sauces. Plates start from a base price.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::alpine {

// What each product is made of, sorted, from product 550 on; -1 for what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
// The places' kinds and what each takes.
const GroupRules& PlaceRules();
std::shared_ptr<const GroupPlateRules> PlateRules();

}  // namespace kalvette::alpine
