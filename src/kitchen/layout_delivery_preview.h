#pragma once
// The enlarged order icons under a held item, for a street whose bubble
// sizes come from its order icon layout: a dish grows when it is of the
// ordered kind (and, on most streets, done); the street's other items grow by their own rule.
// Each icon rests at the size the bubble gave it.

#include <vector>

#include "customers/order_icon_layout.h"
#include "kitchen/kitchen_records.h"
#include "platform/node.h"

namespace kalvette {

enum class IconGrowth {
  grows,   // up to the growth factor over its rest
  capped,  // up to the rest and the kitchen's allowance
  jumps,   // at once a little larger
};

// An icon the street's held drinks, sides and desserts may meet.
struct HeldIconRule {
  int id = 0;
  IconGrowth growth = IconGrowth::grows;
  float capFrom = 0;  // > 0: meeting this icon with such an item sets the allowance to it
  float ownCap = 0;   // > 0: this icon grows by at most this much, whatever the allowance
};

struct LayoutPreview {
  const OrderIconLayout& layout;
  std::vector<HeldIconRule> items;
  bool (*isDish)(int productId);  // the ids a held dish may match
  bool dishMustBeDone = true;     // false: a dish matches as soon as it is what was ordered
};

// `cap` is the kitchen's allowance; a rule may lower it for good.
ScaledDeliveryItems PreviewByLayout(platform::Node& customer, platform::Node& held, const LayoutPreview& preview,
                                    float growth, float& cap);
// Every customer with an order (or the one at `slot`, when not -1) has its icons at rest.
void RestByLayout(int slot, const OrderIconLayout& layout);

}  // namespace kalvette
