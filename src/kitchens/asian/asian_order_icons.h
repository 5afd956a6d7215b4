#pragma once
// The noodle house's order bubbles.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& AsianOrderIcons();

}  // namespace kalvette
