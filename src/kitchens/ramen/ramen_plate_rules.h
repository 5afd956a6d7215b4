#pragma once
// The ramen street's serving places. A bowl, once the broth pot has filled
// it, takes noodles and katsu and one of a boiled egg or nori; a side tray
// takes each of onigiri, egg rolls, katsu and soy sauce once; a gyoza plate
// takes its gyoza from the oven and then a kombucha tea, a takoyaki plate
// its takoyaki from the maker and then nori. Bowls start from the broth's
// price, trays from their own base price.

#include <memory>
#include <vector>

#include "kitchen/group_plate_rules.h"

namespace kalvette::ramen {

// Raised when the ingredient a lesson step asks for lands on its place; the
// release that dropped it reads it to move the lesson on, and clears it.
inline bool ingredientSetOnPlate = false;

// What each product is made of, from product 675 on; -1 for what no plate builds.
const std::vector<std::vector<int>>& ProductIngredients();
// The places' kinds and what each takes; a place is "set out" when its dish
// shows (a bowl the broth pot filled, a plate its appliance filled).
const GroupRules& PlaceRules();
std::shared_ptr<const PlateRules> Plates();

// The shared rules, but the appliances' own fillings (gyoza, takoyaki) are
// not a player's drop, a plate's topping shows as its first layer, and a
// lesson's ingredient landing tells the lesson.
class RamenPlateRules : public GroupPlateRules {
 public:
  using GroupPlateRules::GroupPlateRules;
  bool Place(ProductManager& dish, int ingredientId) const override;
};

}  // namespace kalvette::ramen
