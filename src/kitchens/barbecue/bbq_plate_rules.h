#pragma once
// The barbecue street's serving places. A main plate, once set out from the
// stack, takes one chop, grilled corn or zucchini (not both) and bread; a side
// tray takes each of mashed potato, hush puppies, baked beans and bread once;
// the oven's plates take a root beer on their mac and cheese, the fryer's a
// grilled zucchini on their corn dog. Plates and trays start from a base price.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::bbq {

// What each product is made of, from product 216 on; -1 for what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
// The places' kinds and what each takes.
const GroupRules& PlaceRules();
std::shared_ptr<const GroupPlateRules> PlateRules();

}  // namespace kalvette::bbq
