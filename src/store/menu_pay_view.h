#pragma once
// The order screen's view: the result layers and the order-number panel.

#include "platform/scene.h"

namespace kalvette {

class MenuPay;

MenuPay& BuildMenuPayView(platform::Scene& scene);

}  // namespace kalvette
