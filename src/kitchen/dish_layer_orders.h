#pragma once
// A plated dish lifted from its plate draws its layers in a street's fixed
// order (the main over its sides, each side at its own depth), whatever
// order the plate laid them in.

#include <span>
#include <string_view>

namespace platform {
class Node;
}

namespace kalvette {

struct DishLayerOrder {
  std::string_view layer;
  int order = 0;
};

// Gives each shown layer of a held dish copy ("Item") its order; a layer the
// table does not name draws with the shown layer before it (`first` before
// any). Anything else held is left as it is.
void OrderDishLayers(platform::Node& held, std::span<const DishLayerOrder> orders, int first = 16);

}  // namespace kalvette
