// An item held over a bakery customer enlarges the icons of the bubble it
// would satisfy: a baked cake of the ordered kind, the cocoa, the waffle or
// the donut. Every icon rests at the size the bubble gave it.

#include <algorithm>
#include <optional>
#include <string>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_order_icons.h"
#include "kitchens/bakery/bakery_plate_rules.h"

namespace kalvette {

namespace {

// The size an icon of the product rests at in the bubble; none for what the bubble does not show.
std::optional<float> RestOf(int productId) {
  const OrderIconRule* rule = BakeryOrderIcons().RuleFor(productId);
  if (!rule) return std::nullopt;
  return rule->scale.value_or(1.f);
}

std::optional<int> ProductOf(const platform::Node& icon) {
  const auto* details = icon.GetComponent<ProductDetails>();
  return details ? std::optional<int>(details->ID) : std::nullopt;
}

// The donut sits in the dessert place, smaller than the customer's dessert scale.
float DonutRest(const platform::Node& customer) {
  const auto* move = customer.GetComponent<MoveCustomer>();
  const float shrink = BakeryOrderIcons().desserts.empty() ? 0.f : BakeryOrderIcons().desserts.front().shrink;
  return (move ? move->specialItemScale : 0.5f) - shrink;
}

void RestIcons(platform::Node& customer) {
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::optional<int> id = ProductOf(icon);
    if (!id) continue;
    const std::optional<float> rest = *id == kDonut ? DonutRest(customer) : RestOf(*id);
    if (rest) icon.SetLocalScale({*rest, *rest, icon.LocalScale().z});
  }
}

}  // namespace

ScaledDeliveryItems BakeryKitchenManager::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  ScaledDeliveryItems record;
  record.originalScale = 0;
  const auto* cake = held.GetComponent<ProductManager>();
  const auto* item = held.GetComponent<ProductDetails>();
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::optional<int> id = ProductOf(icon);
    if (!icon.ActiveSelf() || !id) continue;
    // A held cocoa, waffle or donut that meets a donut icon keeps the cocoa's growth small from then on.
    if (*id == kDonut && !cake && item) maxScaledSizeOfDeliveryItem = 0.1f;
    const bool meets = cake ? BakeryPlateRules::IsCake(*id) && cake->isItemPrepared && cake->productID == *id
                            : item && item->ID == *id && (*id == kHotChocolate || *id == kWaffle || *id == kDonut);
    if (!meets) continue;
    const float rest = *id == kDonut ? DonutRest(customer) : RestOf(*id).value_or(1.f);
    const float top =
        *id == kHotChocolate ? std::min(rest * scaleOnDrag, rest + maxScaledSizeOfDeliveryItem) : rest * scaleOnDrag;
    const glm::vec3 s = icon.LocalScale();
    icon.SetLocalScale({std::clamp(s.x * scaleOnDrag, rest, top), std::clamp(s.y * scaleOnDrag, rest, top), s.z});
    record.objTransform = icon;
    record.originalScale = rest;
    record.isScaleCustomer = true;
  }
  return record;
}

void BakeryKitchenManager::ResetCustomerOrderScale() { ResetCustomerOrderScale(-1); }

// Only customers with an order are put back; a slot of -1 means every customer.
void BakeryKitchenManager::ResetCustomerOrderScale(int customerSlot) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  for (std::size_t i = 0; i < handler->Customers.size(); ++i) {
    if (customerSlot >= 0 && static_cast<int>(i) != customerSlot) continue;
    platform::Node* customer = handler->Customers[i].Get();
    const auto* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
    if (move && !move->customerDetail.empty()) RestIcons(*customer);
  }
}

}  // namespace kalvette
