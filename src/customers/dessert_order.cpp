// A customer's dessert order: its icon in the dessert bubble, its own bar that
// runs out 8 s of game time after the icon shows, and the one clean-up every
// ending goes through.

#include <cmath>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "state/global_tables.h"

namespace kalvette {
namespace {

constexpr float kBarTime = 8;  // seconds from a full dessert bar to an empty one

const DessertIconRule* DessertRule(int productId) {
  const OrderIconLayout* layout = OrderIconLayouts::ForProduct(productId);
  return layout ? layout->DessertFor(productId) : nullptr;
}

platform::Node* CharacterAt(const CustomerHandler& handler, int number) {
  if (number < 0 || number >= static_cast<int>(handler.Customers.size())) return nullptr;
  return handler.Customers[number].Get();
}

}  // namespace

void MoveCustomer::ShowDessertIcon() {
  if (customerOrderedSpecialItem.empty()) return;
  SpecialItemDetail& order = customerOrderedSpecialItem.front();
  const DessertIconRule* rule = DessertRule(order.itemId);
  CustomerHandler* handler = CustomerHandler::instance();
  if (order.isOrdered || !rule || !handler) return;
  platform::Node* character = CharacterAt(*handler, order.customerNumber);
  platform::Node* anchor = character ? character->Find("Special Item Pos") : nullptr;
  const int index = rule->templateIndex;
  if (!anchor || index >= static_cast<int>(handler->item.size()) || !handler->item[index]) return;

  platform::Node& icon = platform::Instantiate(*handler->item[index]);
  icon.SetPosition(anchor->Position());
  const float side = specialItemScale - rule->shrink;
  icon.SetLocalScale({side, side, specialItemScale});
  icon.name = rule->name;
  if (rule->dress) rule->dress(icon, handler->orderPictures);
  icon.SetParent(character, true);
  icon.SetActive(true);

  order.isOrdered = true;
  if (specialItemBg) specialItemBg->SetActive(true);
  if (specialItemWaitingBar && specialItemWaitingBar->Parent()) specialItemWaitingBar->Parent()->SetActive(true);
}

void MoveCustomer::InstantiateBruschetta() { ShowDessertIcon(); }
void MoveCustomer::InstantiateCheeseCake() { ShowDessertIcon(); }

platform::Routine MoveCustomer::FillObject(float time, float start, float target) {
  const float speed = std::abs(start - target) / time;
  platform::Ref<platform::Node> bar = specialItemWaitingBar;
  if (!bar) co_return;
  while (bar->LocalScale().y > target) {
    glm::vec3 scale = bar->LocalScale();
    scale.y -= speed * platform::Time::deltaTime();
    bar->SetLocalScale(scale);
    if (auto* renderer = bar->GetComponent<platform::SpriteRenderer>())
      renderer->color = scale.y <= 0.3f ? color[2] : scale.y <= 0.6f ? color[1] : color[0];
    co_await platform::NextFrame();
  }
  if (customerOrderedSpecialItem.empty() || customerOrderedSpecialItem.front().isServed) co_return;
  customerOrderedSpecialItem.front().isTimeOver = true;
  if (!customerDetail.empty() && customerDetail[0]) customerDetail[0]->isWaitingTimeOverForSpecialItem = true;
  if (CustomerHandler* handler = CustomerHandler::instance()) {
    for (auto* list : {&handler->customerDetails, &handler->customerDetailsForTotal}) {
      if (customerID >= 0 && customerID < static_cast<int>(list->size()) && (*list)[customerID])
        (*list)[customerID]->isWaitingTimeOverForSpecialItem = true;
    }
  }
  DestroySpecialItem();
}

void MoveCustomer::RunDessertBar() {
  if (customerOrderedSpecialItem.empty() || !customerOrderedSpecialItem.front().isOrdered) return;
  if (!isStarted) {
    isStarted = true;
    fillObject_ = StartRoutine(FillObject(kBarTime, 1, 0));
  } else if (customerOrderedSpecialItem.front().isServed) {
    StopRoutine(fillObject_);
  }
}

void MoveCustomer::DestroySpecialItem() {
  if (customerOrderedSpecialItem.empty()) return;
  const SpecialItemDetail order = customerOrderedSpecialItem.front();
  const DessertIconRule* rule = DessertRule(order.itemId);
  CustomerHandler* handler = CustomerHandler::instance();
  if (rule && handler && customerNumber == order.customerNumber) {
    platform::Node* character = CharacterAt(*handler, customerNumber);
    if (platform::Node* icon = character ? character->Find(rule->name) : nullptr) platform::Destroy(*icon);
  }
  if (!customerDetail.empty() && customerDetail[0] && customerDetail[0]->isServed) {
    if (customerNumber >= 0 && customerNumber < static_cast<int>(Global::defaultCharacterLayer.size()))
      SetSpriteLayer(Global::defaultCharacterLayer[customerNumber]);
    isGoing = true;
    target = customerGoingTarget[platform::GameRandom().Range(0, 2)];
  }
  customerOrderedSpecialItem.clear();
  isStarted = false;
  StopRoutine(fillObject_);
  if (specialItemWaitingBar && specialItemWaitingBar->Parent()) specialItemWaitingBar->Parent()->SetActive(false);
  if (specialItemBg) specialItemBg->SetActive(false);
}

}  // namespace kalvette
