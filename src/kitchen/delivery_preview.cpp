/*
 * Resizes the order icons over a customer while an item is held near them, and puts them back
 * afterwards. PreviewDelivery compares the held node's product with each ordered icon, enlarges
 * matches and returns a record of the match. RestOrderIcons undoes this for one customer, and
 * RestCounterOrders applies it to one counter slot or to all of them. Both directions compute
 * sizes through Resting and Grown, so a change there affects enlarging and resting alike.
 */
#include "kitchen/delivery_preview.h"

#include <algorithm>
#include <string_view>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"

namespace kalvette {

namespace {

// The values index the resting vector, so their order must match the order in which callers fill
// it.
enum Entry { kDish, kCoffee, kBread, kSideDrink, kBruschetta, kCheesecake };

// A vector too short for the entry gives 1, so an empty one is allowed.
float Resting(const std::vector<float>& resting, Entry e) {
  const auto at = static_cast<std::size_t>(e);
  return at < resting.size() ? resting[at] : 1.0f;
}

// By ordered product id: which resting scale an icon uses and whether it
// grows step by step or jumps to a fixed size.
struct IconRule {
  int id;
  Entry entry;
  bool grows;
};
constexpr IconRule kIconRules[] = {
    {4, kCoffee, true},    {7, kBread, false},      {8, kSideDrink, true},
    {9, kSideDrink, true}, {10, kBruschetta, true}, {11, kCheesecake, true},
};

// A bubble's dish rests at its table size grown as much as the order grew it
// to fit the bubble; desserts wait in their own bubble at their own size.
float Grown(const platform::Node& icon, float table, Entry e = kDish) {
  if (e == kBruschetta || e == kCheesecake) return table;
  const auto* rest = icon.GetComponent<OrderIconRest>();
  return table * (rest ? rest->growth : kBubbleFoodGrowth);
}

}  // namespace

// A held ProductManager is matched by productID, otherwise a ProductDetails by ID; with neither,
// no icon changes. The scales come by value, so the cap altered below stays local to this call.
ScaledDeliveryItems PreviewDelivery(platform::Node& customer, platform::Node& held, PreviewScales scales) {
  ScaledDeliveryItems record;
  record.originalScale = 0;
  auto* dish = held.GetComponent<ProductManager>();
  auto* product = held.GetComponent<ProductDetails>();
  // Sets an absolute size, so repeated calls don't add up: a resting 0.6 always becomes 0.65.
  const auto fix = [](platform::Node& icon, float e) {
    icon.SetLocalScale({e + 0.05f, e + 0.05f, icon.LocalScale().z});
  };
  // Multiplies the icon's present size, so it grows a little with each call until it reaches the
  // cap. With a resting size of 0.8, a growth of 1.1 and a cap of 0.1, it goes to 0.88 and then
  // stays at 0.9.
  const auto grow = [&](platform::Node& icon, float e) {
    const glm::vec3 s = icon.LocalScale();
    const float top = e + scales.cap;
    icon.SetLocalScale({std::clamp(s.x * scales.growth, e, top), std::clamp(s.y * scales.growth, e, top), s.z});
  };
  const auto matched = [&](platform::Node& icon, float e) {
    record.objTransform = icon;
    record.isScaleCustomer = true;
    record.originalScale = e;
  };
  // The first customerDefaultChildCount children are not order icons and must be left alone. The
  // walk runs backwards without stopping at a match, so with duplicates the record keeps the
  // lowest-indexed one.
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    auto* ordered = icon.GetComponent<ProductDetails>();
    if (!icon.ActiveSelf() || !ordered) continue;
    if (dish) {
      const auto* rest = icon.GetComponent<OrderIconRest>();
      const float e = scales.resting.empty() && rest ? rest->scale : Grown(icon, Resting(scales.resting, kDish));
      // Written for each icon checked against a dish, so a nonzero originalScale alone does not
      // prove a match.
      record.originalScale = e;
      if (ordered->ID == dish->productID) {
        fix(icon, e);
        matched(icon, e);
      }
      continue;
    }
    if (!product) continue;
    for (const IconRule& rule : kIconRules) {
      if (rule.id != ordered->ID) continue;
      if (rule.entry == kBruschetta || rule.entry == kCheesecake) scales.cap = 0.1f;
      if (product->ID != rule.id) break;
      const float e = Grown(icon, Resting(scales.resting, rule.entry), rule.entry);
      rule.grows ? grow(icon, e) : fix(icon, e);
      matched(icon, e);
    }
  }
  return record;
}

// Goes by the icon's node name, not its product ID, so renaming icon nodes breaks the reset.
void RestOrderIcons(platform::Node& customer, const std::vector<float>& resting) {
  for (int i = customer.ChildCount() - 1; i >= CustomerHandler::customerDefaultChildCount; --i) {
    platform::Node& icon = *customer.Child(i);
    const std::string_view name = icon.name;
    float rest = 0;
    // The length test keeps a name such as "10" from being taken for "1".
    if (name.size() == 1 && std::string_view("012356").find(name[0]) != std::string_view::npos)
      rest = Resting(resting, kDish);
    else if (name == "4")
      rest = 0.6f;
    else if (name == "7")
      rest = Resting(resting, kBread);
    else if (name == "8" || name == "9")
      rest = 0.75f;
    else
      continue;  // desserts are put back by the drag handler from its record
    rest = Grown(icon, rest);
    icon.SetLocalScale({rest, rest, 1});
  }
}

// A negative slot rests every customer, and one past the end rests none. Customers with an empty
// customerDetail are skipped.
void RestCounterOrders(int slot, const std::vector<float>& resting) {
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return;
  for (std::size_t i = 0; i < handler->Customers.size(); ++i) {
    if (slot >= 0 && static_cast<int>(i) != slot) continue;
    platform::Node* customer = handler->Customers[i].Get();
    auto* move = customer ? customer->GetComponent<MoveCustomer>() : nullptr;
    if (move && !move->customerDetail.empty()) RestOrderIcons(*customer, resting);
  }
}

}  // namespace kalvette
