// An item held over a barbecue customer enlarges the icons of the bubble it
// would satisfy: a plate of the ordered kind, the root beer, the pie or a
// piece of merchandise.

#include "kitchen/layout_delivery_preview.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"

namespace kalvette {

namespace {

constexpr int kLastPlate = 239;
// The pie's icon grows a tenth less than the kitchen lets a drink or merchandise grow.
constexpr float kPieAllowance = 0.15f - 0.1f;

bool IsPlate(int productId) { return productId >= bbq::kPc && productId <= kLastPlate && productId != bbq::kRb; }

const LayoutPreview& Preview() {
  static const LayoutPreview preview{BbqOrderIcons(),
                                     {{bbq::kRb, IconGrowth::capped},
                                      {bbq::kPie, IconGrowth::capped, 0, kPieAllowance},
                                      {bbq::kLollipopItem, IconGrowth::capped},
                                      {bbq::kMugItem, IconGrowth::capped},
                                      {bbq::kCottonCandyItem, IconGrowth::capped},
                                      {bbq::kCapItem, IconGrowth::capped}},
                                     &IsPlate,
                                     false};
  return preview;
}

}  // namespace

const LayoutPreview* BBQKitchenManager::IconPreview() const { return &Preview(); }

}  // namespace kalvette
