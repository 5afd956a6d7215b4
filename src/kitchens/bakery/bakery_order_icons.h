#pragma once
// How the bakery's orders look in the customers' bubbles.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& BakeryOrderIcons();

}  // namespace kalvette
