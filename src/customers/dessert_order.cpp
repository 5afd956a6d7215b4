// A customer's dessert order: its icon in the dessert bubble, its own bar that
// runs out 8 s of game time after the icon shows, and the one clean-up every
// ending goes through.

#include <cmath>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace kalvette {
namespace {

constexpr float kBarTime = 8;           // seconds from a full bar to an empty one
constexpr float kCountdownStep = 0.2f;  // the dessert's patience counts down in these steps

}  // namespace

// Finds the bar on first need and keeps it. Null when the holder is missing or has no child, so
// callers check.
platform::Node* MoveCustomer::DessertBar() {
  if (!specialItemWaitingBar) {
    platform::Node* holder = node().Find("SpecialItemWaitingBar");
    if (holder && holder->ChildCount() > 0) specialItemWaitingBar = holder->Child(0);
  }
  return specialItemWaitingBar.Get();
}

// PatienceTick calls this again on later ticks until isOrdered is set, so an early return for a
// missing rule, character or anchor only puts the icon off.
void MoveCustomer::ShowDessertIcon() {
  if (!customerOrderedSpecialItem || customerOrderedSpecialItem->empty()) return;
  SpecialItemDetail& order = customerOrderedSpecialItem->front();
  if (order.isOrdered) return;
  const OrderIconLayout* layout = OrderIconLayouts::ForProduct(order.itemId);
  const DessertIconRule* rule = layout ? layout->DessertFor(order.itemId) : nullptr;
  CustomerHandler* handler = CustomerHandler::instance();
  if (!rule || !handler) return;
  const auto& characters = handler->Customers;
  if (order.customerNumber < 0 || order.customerNumber >= static_cast<int>(characters.size()) ||
      !characters[order.customerNumber])
    return;
  platform::Node& character = *characters[order.customerNumber];
  platform::Node* anchor = character.Find("Special Item Pos");
  if (!anchor || rule->templateIndex >= static_cast<int>(handler->item.size()) || !handler->item[rule->templateIndex])
    return;

  platform::Node& icon = platform::Instantiate(*handler->item[rule->templateIndex]);
  icon.SetPosition(anchor->Position());
  // The shrink narrows width and height only; depth keeps the full scale.
  const float side = specialItemScale - rule->shrink;
  icon.SetLocalScale({side, side, specialItemScale});
  // DestroySpecialItem finds the icon under the character by this name, so the two must agree.
  icon.name = rule->name;
  if (rule->dress) rule->dress(icon, handler->orderPictures);
  icon.SetParent(&character, true);
  icon.SetActive(true);

  // Set only once the icon exists, because UpdateDessertOrder starts the bar as soon as it sees
  // this flag.
  order.isOrdered = true;
  if (specialItemBg) specialItemBg->SetActive(true);
  if (platform::Node* bar = DessertBar(); bar && bar->Parent()) bar->Parent()->SetActive(true);
}

void MoveCustomer::InstantiateBruschetta() { ShowDessertIcon(); }
void MoveCustomer::InstantiateCheeseCake() { ShowDessertIcon(); }

// Lowers the bar at an even speed: from 1 to 0 in 8 s it loses 0.125 a second. The bar's own
// height is the state, so it must be full at the start, which Arrive sees to. The colour changes
// at 0.6, after about 3.2 s, and at 0.3, after about 5.6 s.
platform::Routine MoveCustomer::FillObject(float time, float start, float target) {
  const float speed = std::abs(start - target) / time;
  platform::Node* bar = DessertBar();
  if (!bar) co_return;
  while (bar->LocalScale().y > target) {
    glm::vec3 scale = bar->LocalScale();
    scale.y -= speed * platform::Time::deltaTime();
    bar->SetLocalScale(scale);
    if (auto* renderer = bar->GetComponent<platform::SpriteRenderer>())
      renderer->color = scale.y <= 0.3f ? color[2] : scale.y <= 0.6f ? color[1] : color[0];
    co_await platform::NextFrame();
  }
  // The order may have been dropped or served while the bar ran; neither counts as a time-out.
  if (!customerOrderedSpecialItem || customerOrderedSpecialItem->empty()) co_return;
  SpecialItemDetail& order = customerOrderedSpecialItem->front();
  if (order.isServed) co_return;
  order.isTimeOver = true;
  if (!customerDetail.empty() && customerDetail[0]) customerDetail[0]->isWaitingTimeOverForSpecialItem = true;
  if (CustomerHandler* handler = CustomerHandler::instance()) {
    // The live and the as-loaded record both learn of the time-out.
    for (auto* list : {&handler->customerDetails, &handler->customerDetailsForTotal}) {
      if (customerID >= 0 && customerID < static_cast<int>(list->size()) && (*list)[customerID])
        (*list)[customerID]->isWaitingTimeOverForSpecialItem = true;
    }
  }
  // Must stay the last step: it drops the order that the reference above points to and stops this
  // very routine.
  DestroySpecialItem();
}

void MoveCustomer::UpdateDessertOrder() {
  if (!customerOrderedSpecialItem || customerOrderedSpecialItem->empty()) return;
  SpecialItemDetail& order = customerOrderedSpecialItem->front();
  if (!order.isOrdered) return;
  // isStarted lets the bar's routine start once per order, though this runs every frame.
  if (!isStarted) {
    isStarted = true;
    fillObject_ = StartRoutine(FillObject(kBarTime, 1, 0));
  } else if (order.isServed) {
    StopRoutine(fillObject_);
  }
  const float now = static_cast<float>(platform::Time::time());
  // Each step is measured from the frame that took the last one, so it lasts 0.2 s or slightly
  // more, and 8 s takes about 40 steps. The emptied bar ends the order, not this number.
  if (order.waitingTime > 0 && now >= startTimeSpecialItem + kCountdownStep) {
    startTimeSpecialItem = now;
    order.waitingTime -= kCountdownStep;
  }
}

// Clears up after a dessert that was served, timed out or left behind by a departing customer.
// Without an order it does nothing, so repeated calls do no harm.
void MoveCustomer::DestroySpecialItem() {
  if (!customerOrderedSpecialItem) return;
  if (!customerOrderedSpecialItem->empty()) {
    const SpecialItemDetail& order = customerOrderedSpecialItem->front();
    const OrderIconLayout* layout = OrderIconLayouts::ForProduct(order.itemId);
    const DessertIconRule* rule = layout ? layout->DessertFor(order.itemId) : nullptr;
    CustomerHandler* handler = CustomerHandler::instance();
    if (rule && handler && customerNumber == order.customerNumber && customerNumber >= 0 &&
        customerNumber < static_cast<int>(handler->Customers.size()) && handler->Customers[customerNumber]) {
      if (platform::Node* icon = handler->Customers[customerNumber]->Find(rule->name)) platform::Destroy(*icon);
    }
  }
  // A customer with every dish served was staying only for the dessert, so it now walks to one of
  // two exits. One still owed dishes stays at the counter.
  if (!customerDetail.empty() && customerDetail[0] && customerDetail[0]->isServed) {
    BackToOwnLayer();
    isGoing = true;
    target = customerGoingTarget[platform::GameRandom().Range(0, 2)];
  }
  // Comes after the icon's removal, which reads the order. It also makes the next call return at
  // the top, so LeavePlace, which can call this on several frames, doesn't draw a new exit each
  // time.
  customerOrderedSpecialItem.reset();
  // Lets the next order start its own bar.
  isStarted = false;
  StopRoutine(fillObject_);
  if (platform::Node* bar = DessertBar(); bar && bar->Parent()) bar->Parent()->SetActive(false);
  if (specialItemBg) specialItemBg->SetActive(false);
}

}  // namespace kalvette
