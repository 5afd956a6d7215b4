// An item held over a tapas customer enlarges the icons of the bubble it
// would satisfy: a plate of the ordered dish, either croquette, a fresca or the cake.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_street.h"

namespace kalvette {

namespace {

bool IsPlate(int productId) { return tapas::IsPlateDish(productId) || tapas::IsCroquette(productId); }

const LayoutPreview& Preview() {
  static const LayoutPreview preview{TapasOrderIcons(),
                                     {{tapas::kCucumberFresca, IconGrowth::capped},
                                      {tapas::kPineappleFresca, IconGrowth::capped},
                                      {tapas::kTamarindFresca, IconGrowth::capped},
                                      {tapas::kWatermelonFresca, IconGrowth::capped},
                                      {tapas::kCake, IconGrowth::capped}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* TapasKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
