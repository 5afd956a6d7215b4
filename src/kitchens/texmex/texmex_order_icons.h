#pragma once
// How the Tex-Mex street's orders look in the customers' bubbles.

#include "customers/order_icon_layout.h"

namespace kalvette {

const OrderIconLayout& TexMexOrderIcons();

}  // namespace kalvette
