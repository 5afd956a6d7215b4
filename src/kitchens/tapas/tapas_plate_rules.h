#pragma once
// The tapas street's serving places. A serving plate takes one main
// (calamari or chorizo) and each of marinated olives, chilli aioli and lemon
// slice once, with patatas bravas or padron peppers but not both; the
// croquette fryer's plates take bechamel sauce on their croquette.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::tapas {

// What each product is made of, from product 593 on, ids ascending; -1 for
// what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
// The places' kinds and what each takes.
const GroupRules& PlaceRules();
std::shared_ptr<const GroupPlateRules> PlateRules();

}  // namespace kalvette::tapas
