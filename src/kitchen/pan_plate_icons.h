#pragma once
// A pan-and-plate dish in an order bubble: the plate at its look's level, and
// each shown layer at its ingredient's level, laid out as on the kitchen's
// plates.

#include <array>
#include <string_view>

#include "customers/order_icon_layout.h"
#include "kitchen/dish_spot.h"

namespace platform {
class Node;
}

namespace kalvette {

struct PanPlateRoles;

struct IconDish {
  std::string_view plate;                  // the plate's picture before the level
  std::array<std::string_view, 6> layers;  // each role's picture before the level: mains, then sides
  DishSpot main;
  std::array<DishSpot, 3> sides;
};

void RepaintPanPlateDish(platform::Node& icon, const OrderPictures& pictures, const PanPlateRoles& roles,
                         const IconDish& dish);

}  // namespace kalvette
