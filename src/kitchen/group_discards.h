#pragma once
// The dust bin's rules of a plate-group kitchen, made from what the street
// has: items cooked in its pans, copies of its sides, its drink's cup, the
// plates of its batch appliances, its dessert stand's piece, its plated
// dishes and its merchandise. Each is priced from the street's rows.

#include <functional>
#include <string>
#include <vector>

#include "kitchen/serve_profile.h"

namespace kalvette {

struct GroupDiscardTable {
  int city = 0;
  int firstIngredient = 0;  // the ingredient id of row 0
  // Items a pan cooks, by exact name, priced from one ingredient row; the pan
  // lets go of the item, which is hidden unless the pan keeps it.
  std::vector<std::string> panItems;
  int panIngredient = 0;
  bool panKeepsItem = false;
  // Copies of the sides, by name prefix; priced from their own ingredient's row.
  std::vector<std::string> sidePrefixes;
  // Copies of a batch appliance's plate, by name part: the dish's price; the
  // plate is emptied and `restart` (when set) starts the appliance again.
  std::vector<std::string> appliancePlates;
  std::function<void()> restart;
  // Merchandise product ids [first, last]: the display is shown again.
  int firstMerch = 0;
  int lastMerch = -1;
};

// In order: pan items, sides, the drink, appliance plates, the dessert piece,
// a dish from a place, merchandise.
std::vector<DiscardRule> GroupDiscards(const GroupDiscardTable& table);

}  // namespace kalvette
