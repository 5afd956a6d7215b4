// An item held over a customer enlarges the icons of the bubble it would
// satisfy: a bowl, a tray, a takoyaki or gyoza plate of the ordered kind
// grows by the drag factor; the tea and the shop's goods by the kitchen's
// allowance; the mochi a touch.

#include "kitchen/layout_delivery_preview.h"
#include "kitchen/street.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_rows.h"

namespace kalvette {

using namespace ramen;

namespace {

// Every plated dish: bowls, trays and the batch plates; the tea is poured.
bool IsDish(int productId) { return productId >= 675 && productId <= 698 && productId != kKt; }

}  // namespace

const LayoutPreview* RamenStreetKitchenManager::IconPreview() const {
  // The layout is asked each time: the plushies' rest follows their level.
  const OrderIconLayout* layout = street().OrderIcons();
  if (!layout) return nullptr;
  static const LayoutPreview preview{*layout,
                                     {{kKt, IconGrowth::capped},
                                      {kMochi, IconGrowth::jumps},
                                      {kChocolateSticks, IconGrowth::capped},
                                      {kKitsuneMask, IconGrowth::capped},
                                      {kKawaiiPlushies, IconGrowth::capped},
                                      {kJapaneseFan, IconGrowth::capped}},
                                     &IsDish,
                                     false};
  return &preview;
}

}  // namespace kalvette
