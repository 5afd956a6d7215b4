// An item held over a diner customer enlarges the icons of the bubble it
// would satisfy: a plate of the ordered kind, the juice, the pancakes or the
// pastry. Meeting a pastry icon keeps their growth small from then on.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_order_icons.h"
#include "kitchens/breakfast/breakfast_product_ids.h"

namespace kalvette {

namespace {

bool IsPlate(int productId) { return BreakfastProductIds::IsPlate(productId); }

const LayoutPreview& Preview() {
  using Ids = BreakfastProductIds;
  static const LayoutPreview preview{BreakfastOrderIcons(),
                                     {{Ids::orangeJuice, IconGrowth::capped},
                                      {Ids::pancake, IconGrowth::capped},
                                      {Ids::danishPastry, IconGrowth::capped, 0.12f}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* BreakfastKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
