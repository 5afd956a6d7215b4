#include "kitchen/delivery_preview.h"

#include <algorithm>
#include <string_view>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"

namespace kalvette {

namespace {

enum Entry { kDish, kCoffee, kBread, kSideDrink, kBruschetta, kCheesecake };

// By ordered product id: which resting scale an icon uses and whether it
// grows step by step (true) or jumps to a fixed size.
struct IconRule {
  int id;
  Entry entry;
  bool grows;
};
constexpr IconRule kIconRules[] = {
    {4, kCoffee, true},    {7, kBread, false},      {8, kSideDrink, true},
    {9, kSideDrink, true}, {10, kBruschetta, true}, {11, kCheesecake, true},
};

}  // namespace

ScaledDeliveryItems DeliveryPreview::CheckProductDelivery(platform::Node& customer, platform::Node& held) {
  ScaledDeliveryItems record;
  auto* dish = held.GetComponent<ProductManager>();
  auto* product = held.GetComponent<ProductDetails>();
  const auto entry = [&](Entry e) { return deliveryItemOrignalScale[static_cast<std::size_t>(e)]; };
  const auto fix = [](platform::Node& icon, float e) {
    icon.SetLocalScale({e + 0.05f, e + 0.05f, icon.LocalScale().z});
  };
  const auto grow = [&](platform::Node& icon, float e) {
    const glm::vec3 s = icon.LocalScale();
    const float top = e + maxScaledSizeOfDeliveryItem;
    icon.SetLocalScale({std::clamp(s.x * scaleOnDrag, e, top), std::clamp(s.y * scaleOnDrag, e, top), s.z});
  };
  const auto matched = [&](platform::Node& icon, float e) {
    record.objTransform = icon;
    record.isScaleCustomer = true;
    record.originalScale = e;
  };
  // Every matching icon is scaled; the record keeps the lowest one.
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    auto* ordered = icon.GetComponent<ProductDetails>();
    if (!icon.ActiveSelf() || !ordered) continue;
    if (dish) {
      record.originalScale = entry(kDish);
      if (ordered->ID == dish->productID) {
        fix(icon, entry(kDish));
        matched(icon, entry(kDish));
      }
      continue;
    }
    if (!product) continue;
    for (const IconRule& rule : kIconRules) {
      if (rule.id != ordered->ID) continue;
      if (rule.entry == kBruschetta || rule.entry == kCheesecake) maxScaledSizeOfDeliveryItem = 0.1f;
      if (product->ID != rule.id) break;
      rule.grows ? grow(icon, entry(rule.entry)) : fix(icon, entry(rule.entry));
      matched(icon, entry(rule.entry));
    }
  }
  return record;
}

void DeliveryPreview::ResetIcons(platform::Node& customer) {
  const auto entry = [&](Entry e) { return deliveryItemOrignalScale[static_cast<std::size_t>(e)]; };
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::string_view name = icon.name;
    float rest = 0;
    if (name.size() == 1 && std::string_view("012356").find(name[0]) != std::string_view::npos)
      rest = entry(kDish);
    else if (name == "4")
      rest = 0.6f;
    else if (name == "7")
      rest = entry(kBread);
    else if (name == "8" || name == "9")
      rest = 0.75f;
    else
      continue;  // desserts are put back by the drag handler from its record
    icon.SetLocalScale({rest, rest, 1});
  }
}

void DeliveryPreview::ResetCustomerOrderScale() {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  for (std::size_t slot = 0; slot < handler->Customers.size(); ++slot) ResetCustomerOrderScale(static_cast<int>(slot));
}

void DeliveryPreview::ResetCustomerOrderScale(int slot) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler || slot < 0 || slot >= static_cast<int>(handler->Customers.size())) return;
  platform::Node* customer = handler->Customers[static_cast<std::size_t>(slot)].Get();
  if (!customer) return;
  auto* move = customer->GetComponent<MoveCustomer>();
  if (move && !move->customerDetail.empty()) ResetIcons(*customer);
}

void DeliveryPreview::RestoreCustomers() {
  for (const ScaleCustomers& c : scaleCustomers)
    if (c.customerobj) c.customerobj->SetLocalScale({c.originalScaleX, c.originalScaleY, 1});
  customerScaledObj.Reset();
}

}  // namespace kalvette
