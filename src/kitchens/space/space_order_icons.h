#pragma once

#include "customers/order_icon_layout.h"

namespace kalvette {

// How the space street's orders show in the customer's bubble.
const OrderIconLayout& SpaceOrderIcons();

}  // namespace kalvette
