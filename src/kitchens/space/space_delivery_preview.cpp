// An item held over a space street customer enlarges the icons of the bubble
// it would satisfy: a plate of the ordered kind, the zing, the kabab or the
// churros.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_order_icons.h"
#include "kitchens/space/space_product_ids.h"

namespace kalvette {

namespace {

using Ids = SpaceProductIds;

bool IsPlate(int productId) { return productId >= Ids::Ss && productId <= Ids::AbRsSalWr; }

const LayoutPreview& Preview() {
  static const LayoutPreview preview{SpaceOrderIcons(),
                                     {{Ids::neutronZing, IconGrowth::capped},
                                      {Ids::spaceKabab, IconGrowth::capped},
                                      {Ids::tessaractChurros, IconGrowth::capped, 0.12f}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* SpaceStreetKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
