// An item held over a Tex-Mex customer enlarges the icons of the bubble it
// would satisfy: a plate of the ordered kind, the smoothie, the corn or the
// churros. Meeting a churros icon with any of the last three keeps their
// growth small from then on.

#include "kitchen/layout_delivery_preview.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_order_icons.h"
#include "kitchens/texmex/texmex_product_ids.h"

namespace kalvette {

namespace {

bool IsPlate(int productId) { return productId >= TexMexProductIds::Q && productId <= TexMexProductIds::CcScSR; }

const LayoutPreview& Preview() {
  static const LayoutPreview preview{TexMexOrderIcons(),
                                     {{TexMexProductIds::strawberrySmoothie, IconGrowth::capped},
                                      {TexMexProductIds::corn, IconGrowth::capped},
                                      {TexMexProductIds::churros, IconGrowth::capped, 0.12f}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* MaxiconKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
