#pragma once
// How the pasta street's orders look in the customers' bubbles.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& PastaOrderIcons();

}  // namespace kalvette
