#pragma once
// The diner's order bubbles.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& BreakfastOrderIcons();

}  // namespace kalvette
