#pragma once
// One customer character: its walk to the counter, its patience and mood, its
// order bubble and its dessert order.
// TODO(customers): the walk, patience, mood and leaving; only what the orders
// need is here.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "customers/customer_records.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class MoveCustomer : public platform::Component {
 public:
  int customerID = 0;      // index in the level's customer lists
  int customerNumber = 0;  // index of this character in CustomerHandler::Customers
  std::vector<std::shared_ptr<CustomerDetail>> customerDetail;
  bool isGoing = false;
  platform::Ref<platform::Node> target;
  std::array<platform::Ref<platform::Node>, 2> customerGoingTarget;
  // High, middle and low patience colours of the bars.
  std::array<platform::Color, 3> color = {platform::Color::Hex(0x7cd35a), platform::Color::Hex(0xf2c230),
                                          platform::Color::Hex(0xe8513a)};

  // TODO(customers): the mood setter with its animator trigger.
  void SetCustomerMood(CustomerMoods mood) { customerMood = mood; }
  CustomerMoods customerMood = CustomerMoods::NULL_MOOD;
  // TODO(customers): waits a second and shows the lesson the index stands for.
  platform::Routine ShowOnBoardingMsg(int index) {
    (void)index;
    co_return;
  }

  // --- orders: order bubble and dessert order (order_bubble.cpp, dessert_order.cpp) ---
  // Shows the order icons once the bubble has popped in, and starts a dish's lesson.
  void EnableItemOrdered();
  // The bubble grows from nothing to its full size, then bounces once (BouncyEffect)
  // and only then shows the patience bar and the order.
  platform::Routine ScaleItemBG();
  platform::Routine BouncyEffect();
  glm::vec3 itemBGScale{1, 1, 1};  // the bubble's full size

  // The dessert order: absent when the customer wants none, or once it is over.
  std::optional<std::vector<SpecialItemDetail>> customerOrderedSpecialItem;
  platform::Ref<platform::Node> specialItemBg;
  float specialItemScale = 0.5f;
  // Its vertical scale is the dessert's patience left; shown through its parent.
  platform::Ref<platform::Node> specialItemWaitingBar;
  float startTimeSpecialItem = 0;
  bool isStarted = false;

  void InstantiateBruschetta();
  void InstantiateCheeseCake();
  // Shows the icon of the pending dessert order, whichever dessert it is.
  void ShowDessertIcon();
  // Empties the dessert bar over `time` seconds; the dessert times out when it is empty.
  platform::Routine FillObject(float time, float start, float target);
  // The frame's dessert upkeep: starts the bar once the icon shows, stops it once served.
  void UpdateDessertOrder();
  // Ends the dessert order however it ended; a fully served customer then leaves.
  void DestroySpecialItem();

 private:
  platform::Node* Bubble() const { return node().Find("ItemPlace"); }
  platform::Node* DessertBar();
  platform::RoutineId fillObject_{};
  // --- end of orders ---
};

}  // namespace kalvette
