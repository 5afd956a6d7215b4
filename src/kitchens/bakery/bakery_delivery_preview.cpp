// An item held over a bakery customer enlarges the icons of the bubble it
// would satisfy: a baked cake of the ordered kind, the cocoa, the waffle or
// the donut. Meeting a donut's icon with any of the last three keeps the
// cocoa's growth small from then on.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_order_icons.h"
#include "kitchens/bakery/bakery_plate_rules.h"

namespace kalvette {

namespace {

const LayoutPreview& Preview() {
  static const LayoutPreview preview{
      BakeryOrderIcons(),
      {{kHotChocolate, IconGrowth::capped}, {kWaffle, IconGrowth::grows}, {kDonut, IconGrowth::grows, 0.1f}},
      &BakeryPlateRules::IsCake};
  return preview;
}

}  // namespace

const LayoutPreview* BakeryKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
