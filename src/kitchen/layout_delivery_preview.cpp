/*
 * Sizes the icons in customers' order bubbles for streets that have an order icon layout.
 * PreviewByLayout enlarges the icons a held dish or item matches and returns a record of what it
 * grew, and RestByLayout puts icons back. Both take an icon's resting size from RestOf, so growing
 * and resting agree on it. Children below customerDefaultChildCount are not order icons, and the
 * loops stop before them.
 */
#include "kitchen/layout_delivery_preview.h"

#include <algorithm>
#include <optional>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen_records.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"

namespace kalvette {

namespace {

// Added to the resting size, not the current one, so repeated hovers give the same result: rest
// 0.5 always becomes 0.55.
constexpr float kJump = 0.05f;

std::optional<int> ProductOf(const platform::Node& icon) {
  const auto* details = icon.GetComponent<ProductDetails>();
  return details ? std::optional<int>(details->ID) : std::nullopt;
}

// A dessert sits in its own place, a little smaller than the customer's dessert scale.
// A dish rests at its layout size, grown as much as the order grew it to fit the bubble.
std::optional<float> RestOf(const platform::Node& icon, int productId, const platform::Node& customer,
                            const OrderIconLayout& layout) {
  // Desserts are looked up first, so an id with both rules takes the dessert size. Without a
  // MoveCustomer, a shrink of 0.1 gives 0.5 - 0.1 = 0.4.
  if (const DessertIconRule* dessert = layout.DessertFor(productId)) {
    const auto* move = customer.GetComponent<MoveCustomer>();
    return (move ? move->specialItemScale : 0.5f) - dessert->shrink;
  }
  const OrderIconRule* rule = layout.RuleFor(productId);
  if (!rule) return std::nullopt;
  const auto* rest = icon.GetComponent<OrderIconRest>();
  return rule->scale.value_or(1.f) * (rest ? rest->growth : kBubbleFoodGrowth);
}

void RestIcons(platform::Node& customer, const OrderIconLayout& layout) {
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::optional<int> id = ProductOf(icon);
    // An icon with no product, or whose product the layout has no rule for, keeps its present
    // size.
    if (const std::optional<float> rest = id ? RestOf(icon, *id, customer, layout) : std::nullopt)
      icon.SetLocalScale({*rest, *rest, icon.LocalScale().z});
  }
}

}  // namespace

ScaledDeliveryItems PreviewByLayout(platform::Node& customer, platform::Node& held, const LayoutPreview& preview,
                                    float growth, float& cap) {
  ScaledDeliveryItems record;
  // Stays 0 when nothing matches. When several icons match, all of them grow and the record keeps
  // the one with the lowest child index, because the loop runs downwards.
  record.originalScale = 0;
  const auto* dish = held.GetComponent<ProductManager>();
  const auto* item = held.GetComponent<ProductDetails>();
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::optional<int> id = ProductOf(icon);
    if (!icon.ActiveSelf() || !id) continue;
    const auto rule =
        std::find_if(preview.items.begin(), preview.items.end(), [&](const HeldIconRule& r) { return r.id == *id; });
    const bool itemRule = !dish && item && rule != preview.items.end();
    // Comes before the match test, so an item held over a customer with this icon changes the
    // caller's allowance even when the item is something else.
    if (itemRule && rule->capFrom > 0) cap = rule->capFrom;
    const bool meets =
        dish ? preview.isDish(*id) && (dish->isItemPrepared || !preview.dishMustBeDone) && dish->productID == *id
             : itemRule && item->ID == *id;
    const std::optional<float> rest = meets ? RestOf(icon, *id, customer, preview.layout) : std::nullopt;
    if (!rest) continue;
    // For an item, a rest exists only when itemRule was true, so rule points at a real entry here.
    // For a dish it may be end() and must not be read.
    const IconGrowth how = dish ? IconGrowth::grows : rule->growth;
    const float allowance = !dish && rule->ownCap > 0 ? rule->ownCap : cap;
    // With a rest of 0.5, a growth of 1.3 allows 0.65, while an allowance of 0.1 stops a capped
    // icon at 0.6.
    const float top = how == IconGrowth::capped ? *rest + allowance : *rest * growth;
    const glm::vec3 s = icon.LocalScale();
    if (how == IconGrowth::jumps) {
      icon.SetLocalScale({*rest + kJump, *rest + kJump, s.z});
    } else {
      // Each call multiplies the current size, and the clamp keeps repeated hovers from growing
      // the icon without limit.
      icon.SetLocalScale({std::clamp(s.x * growth, *rest, top), std::clamp(s.y * growth, *rest, top), s.z});
    }
    record.objTransform = icon;
    record.originalScale = *rest;
    record.isScaleCustomer = true;
  }
  return record;
}

void RestByLayout(int slot, const OrderIconLayout& layout) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  for (std::size_t i = 0; i < handler->Customers.size(); ++i) {
    // A negative slot skips nobody, so every customer is considered.
    if (slot >= 0 && static_cast<int>(i) != slot) continue;
    platform::Node* customer = handler->Customers[i].Get();
    const auto* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
    if (move && !move->customerDetail.empty()) RestIcons(*customer, layout);
  }
}

}  // namespace kalvette
