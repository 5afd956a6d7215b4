#pragma once
// The pizza street's order bubbles: each pizza shown baked, in the pictures
// of the player's topping levels.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& PizzaOrderIcons();

}  // namespace kalvette
