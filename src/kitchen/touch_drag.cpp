// The held item follows the finger, and what it is over answers: the bin's
// lid opens, a target that would take it grows, a customer who would take it
// grows with the matching order icon.

#include <string_view>

#include "kitchen/kitchen.h"
#include "level/game_manager.h"
#include "platform/input.h"

namespace kalvette {

namespace {

bool CanGoInside() { return !GameManager::instance() || GameManager::canGoInside; }

platform::Node* HitFrom(platform::Node& held) {
  auto hit = platform::physics::Raycast({held.Position(), {0, 0, 1}});
  return hit ? &hit->collider->node() : nullptr;
}

void ShowChild(platform::Node* parent, const char* name, bool on) {
  if (!parent) return;
  if (platform::Node* child = parent->Find(name)) child->SetActive(on);
}

// Customers at the first three places may grow less than those further along.
float Growth(const KitchenLook& look, const std::string& name) {
  static const char* const kNear[] = {"Customer1", "Customer2", "Customer3"};
  for (const char* n : kNear) {
    if (name == n) return look.customerGrowthNear;
  }
  return look.customerGrowthFar;
}

// "Customer<n>" stands at place n - 1; the caller checks the place exists.
int PlaceOf(const std::string& name) {
  constexpr std::string_view kPrefix = "Customer";
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size() || name.size() > kPrefix.size() + 2) return -1;
  int n = 0;
  for (char c : name.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n - 1;
}

}  // namespace

void Kitchen::OnMouseDragCustom() {
  platform::Node* result = resultScreen.Get();
  if ((result && result->ActiveInHierarchy()) || !CanGoInside() || inputType != InputType::SelectAndPut) return;
  platform::Node* held = selectedObject.Get();
  if (!held) return;

  const glm::vec2 touch = platform::Input::PointerPosition();
  mousePositionMoved1 = {touch.x, touch.y, scaleOffset};
  // Screen y grows downwards, so the raise above the finger is a smaller y.
  mousePositionMoved = {touch.x, touch.y - Lift(), scaleOffset};
  if (mousePositionMoved1 != mousePositionPressed) {
    moved = true;
    shouldPlaySFX = true;
    held->SetPosition(ScreenToWorld(mousePositionMoved));
    ChangeSortingOrder();
  }
  ResetCustomerOrderScale();

  platform::Node* over = HitFrom(*held);
  if (!over) return;
  const bool overBin = over->name == "DustBin";
  ShowChild(dustbin.Get(), "open", overBin);
  ShowChild(dustbin.Get(), "close", !overBin);

  const DropTargets targets = Drops();
  const DropTarget* target = FirstTarget(targets, over->name);
  if (target && target->hover) {
    target->hover(*over, *held, true);
  } else if (look.restPlatesOffTarget) {
    RestPlates();
  }
  HoverCustomer(*over, *held);
}

void Kitchen::HoverCustomer(platform::Node& over, platform::Node& held) {
  if (over.name.find("Customer") != std::string::npos) {
    ResetCustomerOrderScale();
    for (auto& entry : scaleCustomers) {
      if (platform::Node* c = entry.customerobj.Get())
        c->SetLocalScale({entry.originalScaleX, entry.originalScaleY, 1});
    }
    scaledObj = CheckProductDelivery(over, held);
    const int place = PlaceOf(over.name);
    if (scaledObj.isScaleCustomer && place >= 0 && place < static_cast<int>(scaleCustomers.size())) {
      const ScaleCustomers& entry = scaleCustomers[static_cast<std::size_t>(place)];
      const float g = Growth(look, over.name);
      if (platform::Node* c = entry.customerobj.Get()) {
        c->SetLocalScale({entry.originalScaleX + g, entry.originalScaleY + g, 1});
        customerScaledObj = entry.customerobj;
      }
    }
    return;
  }
  if (platform::Node* icon = scaledObj.objTransform.Get()) {
    const float z = icon->LocalScale().z;
    icon->SetLocalScale({scaledObj.originalScale, scaledObj.originalScale, z});
    ResetCustomerOrderScale();
    if (customerScaledObj) {
      for (auto& entry : scaleCustomers) {
        if (platform::Node* c = entry.customerobj.Get()) {
          c->SetLocalScale({entry.originalScaleX, entry.originalScaleY, 1});
        }
      }
      customerScaledObj = {};
    }
    scaledObj = {};
  }
}

}  // namespace kalvette
