// An item held over an Alpine customer enlarges the icons of the bubble it
// would satisfy: a plate of the ordered kind, the schorle, the fondue or the cake.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"

namespace kalvette {

namespace {

// The cake's icon grows a third as much as the drinks' may.
constexpr float kCakeGrowth = 0.05f;

bool IsPlate(int productId) { return alpine::IsPlated(productId); }

const LayoutPreview& Preview() {
  static const LayoutPreview preview{AlpineOrderIcons(),
                                     {{alpine::kSho, IconGrowth::capped},
                                      {alpine::kFon, IconGrowth::capped},
                                      {alpine::kBlackForest, IconGrowth::capped, 0, kCakeGrowth}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* AlpineKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
