// An item held over a pizza customer enlarges the icons of the bubble it
// would satisfy: a baked pizza of the ordered kind, the iced tea, the wings
// or the truffle. Meeting a truffle's icon with any of the last three lets
// the tea's icon grow further from then on.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_order_icons.h"
#include "kitchens/pizza/pizza_plate_rules.h"

namespace kalvette {

namespace {

constexpr int kTea = 23, kWings = 24, kTruffle = 25;

const LayoutPreview& Preview() {
  static const LayoutPreview preview{
      PizzaOrderIcons(),
      {{kTea, IconGrowth::capped}, {kWings, IconGrowth::jumps}, {kTruffle, IconGrowth::capped, 0.63f}},
      &PizzaPlateRules::IsPizza};
  return preview;
}

}  // namespace

const LayoutPreview* PizzaKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
