// Making a customer's order at its arrival: the dessert order, and one hidden
// icon per ordered product in the bubble, painted to the player's upgrades.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "customers/order_bubble_sizes.h"
#include "kitchen/kitchen_records.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace kalvette {
namespace {

constexpr float kDessertDelay = 5;     // seconds before a dessert order may show
constexpr float kDessertPatience = 8;  // seconds the dessert's own bar lasts

// Draws the icon at `order`, and the layers on it just as far forward, so a
// dish keeps what lies on it in front: raising the plate alone would hide its food.
void RaiseIcon(platform::Node& icon, int order) {
  auto* renderer = icon.GetComponent<platform::SpriteRenderer>();
  if (!renderer) return;
  const int by = order - renderer->sortingOrder;
  renderer->sortingOrder = order;
  std::vector<platform::Node*> below{&icon};
  while (!below.empty()) {
    platform::Node* node = below.back();
    below.pop_back();
    for (const auto& child : node->Children()) {
      if (auto* layer = child->GetComponent<platform::SpriteRenderer>()) layer->sortingOrder += by;
      below.push_back(child.get());
    }
  }
}

// A street that cannot hand a dessert over never asks for it, or the customer
// would wait for it to the end of the level.
void MakeDessertOrder(CustomerDetail& record, int customerToCome, int availableCustomer, MoveCustomer* customer) {
  const OrderIconLayout* layout = OrderIconLayouts::ForProduct(record.specialItemID);
  const DessertIconRule* dessert = layout ? layout->DessertFor(record.specialItemID) : nullptr;
  if (dessert && !dessert->servable) {
    record.isOrderedSpecialItem = false;
    return;
  }
  if (!customer) {
    platform::LogError("customer {} has no MoveCustomer for its dessert order", availableCustomer);
    return;
  }
  SpecialItemDetail order;
  order.customerId = customerToCome;
  order.itemId = record.specialItemID;
  order.customerNumber = availableCustomer;
  order.spawnTime = static_cast<float>(platform::Time::time()) + kDessertDelay;
  order.waitingTime = kDessertPatience;
  customer->customerOrderedSpecialItem = std::vector<SpecialItemDetail>{order};
}

// How much larger this icon is drawn: the shared growth, or less when its
// picture would then be wider than the bubble's room.
float GrowthFor(const platform::Node& icon, const platform::Node& bubble) {
  const auto* frame = bubble.GetComponent<platform::SpriteRenderer>();
  if (!frame || !frame->sprite) return kBubbleFoodGrowth;
  // The widest picture the dish shows (what it draws, not its frame): its plate, or a layer on it.
  float width = 0;
  for (const platform::SpriteRenderer* picture : icon.GetComponentsInChildren<platform::SpriteRenderer>()) {
    if (picture->sprite && picture->Enabled())
      width = std::max(width, picture->sprite->trimSize.x * std::abs(picture->node().LossyScale().x));
  }
  const float room = kBubbleFoodRoom * frame->sprite->trimSize.x * std::abs(bubble.LossyScale().x);
  if (width <= 0) return kBubbleFoodGrowth;
  return std::clamp(room / width, 1.f, kBubbleFoodGrowth);
}

float Grow(platform::Node& icon, const platform::Node& bubble) {
  const float growth = GrowthFor(icon, bubble);
  const glm::vec3 drawn = icon.LocalScale();
  icon.SetLocalScale({drawn.x * growth, drawn.y * growth, drawn.z});
  const float shift = kBubbleFoodShift * (growth - 1) / (kBubbleFoodGrowth - 1);
  icon.SetPosition(icon.Position() + glm::vec3(shift / platform::kReferencePixelsPerUnit, 0, 0));
  return growth;
}

void Place(platform::Node& icon, platform::Node& character, const OrderIconRule& rule, const OrderIconLayout& layout,
           const glm::vec3& anchor, int slot) {
  if (rule.placement == IconPlacement::kAnchor)
    icon.SetPosition({anchor.x + rule.dx, anchor.y + layout.y[slot], anchor.z});
  icon.SetParent(&character, true);
  if (rule.placement == IconPlacement::kOffset) icon.SetLocalPosition({layout.x[rule.k], layout.y[slot] + rule.dy, 1});
}

}  // namespace

void CustomerHandler::GetOrder(int customerToCome, int availableCustomer) {
  const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
  if (customerToCome < 0 || customerToCome >= count(cDetails) || customerToCome >= count(customerDetails) ||
      availableCustomer < 0 || availableCustomer >= count(Customers) || !Customers[availableCustomer]) {
    platform::LogError("no order for customer {} at character {}: not in the level's lists", customerToCome,
                       availableCustomer);
    return;
  }
  CustomerDetail& arriving = *cDetails[customerToCome];
  CustomerDetail& live = *customerDetails[customerToCome];
  platform::Node& character = *Customers[availableCustomer];
  platform::Node* place = character.Find("ItemPlace");
  if (!place) {
    platform::LogError("{} has no ItemPlace for its order", character.name);
    return;
  }
  const glm::vec3 anchor = place->Position();
  if (arriving.isOrderedSpecialItem)
    MakeDessertOrder(live, customerToCome, availableCustomer, character.GetComponent<MoveCustomer>());

  int slot = 0;
  for (int id : arriving.itemID) {
    const OrderIconLayout* layout = OrderIconLayouts::ForProduct(id);
    const OrderIconRule* rule = layout ? layout->RuleFor(id) : nullptr;
    if (!rule) continue;  // drinks and desserts with no picture in the bubble
    if (slot >= layout->slots) {
      platform::LogWarning("customer {} orders more than the bubble shows; product {} left out", customerToCome, id);
      continue;
    }
    const int index = rule->templateIndex >= 0 ? rule->templateIndex : id - layout->firstProduct;
    if (index < 0 || index >= count(item) || !item[index]) {
      platform::LogError("the product registry has no template {} for product {}", index, id);
      continue;
    }
    const platform::Node& source = *item[index];
    platform::Node& icon = platform::Instantiate(source);
    icon.SetPosition(source.Position());
    icon.SetRotation(source.Rotation());
    if (rule->scale) icon.SetLocalScale({*rule->scale, *rule->scale, 1});
    if (rule->dress) rule->dress(icon, orderPictures);
    if (rule->sortingOrder) RaiseIcon(icon, *rule->sortingOrder);
    icon.name = std::to_string(id);
    Place(icon, character, *rule, *layout, anchor, slot);
    if (rule->repaint && layout->repaint) layout->repaint(icon, orderPictures);
    const float growth = Grow(icon, *place);
    auto& rest = icon.AddComponent<OrderIconRest>();
    rest.scale = icon.LocalScale().x;
    rest.growth = growth;
    icon.SetActive(false);
    ++slot;
  }
  if (auto* bubble = character.GetComponent<OrderBubbleSizes>()) bubble->Fit(slot);
  live.isOrdered = true;
}

}  // namespace kalvette
