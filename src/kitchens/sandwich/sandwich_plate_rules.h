#pragma once
// The sandwich street's plates. A plate in use stands ready for bread; once
// its bread is down it takes each topping once, in any order, and its layers
// stack from the bottom slice up. A grilled sandwich takes nothing more.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace platform {
class Node;
}

namespace kalvette::sandwich {

// What each product is made of, from product 133 on, ascending; -1 for the
// drink, the soup and the cookies, which no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
// The product made of exactly these ingredients (ascending); -1 for none.
int ProductOf(const std::vector<int>& ingredients);
bool HasCheese(int productId);

const GroupRules& PlaceRules();
std::shared_ptr<const PlateRules> Plates();

// Stacks a sandwich's shown layers from the bottom slice up, without gaps
// for the layers it lacks: each shown layer rises by its own height on the
// one below. The plate and the held sandwich start a little below the
// middle, by the number of layers shown, and the avocado leans right.
void ArrangeLayers(platform::Node& sandwich);
// The grill's stacking: from the grill's surface up, with no lean.
void StackOnGrill(platform::Node& sandwich);
// The layer of the sandwich carrying the id, if it has one.
platform::Node* LayerOf(platform::Node& sandwich, int id);

class SandwichPlateRules : public GroupPlateRules {
 public:
  using GroupPlateRules::GroupPlateRules;
  bool Place(ProductManager& dish, int ingredientId) const override;
  // A sandwich is handed over once grilled, not burnt and not raw.
  bool Servable(const ProductManager& dish) const override;
};

}  // namespace kalvette::sandwich
