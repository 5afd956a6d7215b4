// An item held over a customer enlarges the icons of the bubble it would
// satisfy: a plate of the ordered kind, the tea or the dumplings. The pudding
// icon is left as it is.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_order_icons.h"
#include "kitchens/asian/asian_product_ids.h"

namespace kalvette {

namespace {

bool IsPlate(int productId) { return AsianProductIds::IsPlate(productId); }

const LayoutPreview& Preview() {
  using Ids = AsianProductIds;
  static const LayoutPreview preview{
      AsianOrderIcons(), {{Ids::greenTea, IconGrowth::capped}, {Ids::dumpling, IconGrowth::capped}}, &IsPlate, false};
  return preview;
}

}  // namespace

const LayoutPreview* AsianKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
