// An item held over an ice cream customer enlarges the icons of the bubble it
// would satisfy: a cone of the ordered kind grows by the kitchen's factor; a
// smoothie or the cake pop grows within the kitchen's allowance, and a cake
// pop in the bubble keeps that allowance a little smaller from then on.

#include "kitchen/layout_delivery_preview.h"
#include "kitchen/street.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_menu.h"

namespace kalvette {

namespace {

constexpr float kCakePopAllowance = 0.12f;

bool IsCone(int productId) { return icecream::ConeById(productId) != nullptr; }

const LayoutPreview& Preview(const OrderIconLayout& layout) {
  static const LayoutPreview preview{layout,
                                     {{icecream::kSpearmintSmoothie, IconGrowth::capped},
                                      {icecream::kRoseSmoothie, IconGrowth::capped},
                                      {icecream::kForestBerrySmoothie, IconGrowth::capped},
                                      {icecream::kCakePop, IconGrowth::capped, kCakePopAllowance}},
                                     &IsCone,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* IcecreamKitchenManager::IconPreview() const {
  const OrderIconLayout* layout = street().OrderIcons();
  return layout ? &Preview(*layout) : nullptr;
}

}  // namespace kalvette
