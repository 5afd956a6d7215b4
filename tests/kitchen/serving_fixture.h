/*
 * Adds a customer handler and a serving component to the kitchen fixture's scene, with helpers
 * that make customers, dishes and ready items. A test first creates a customer, then drops
 * something on it with ServeDish or Drop, and reads the outcome from the two customer records, the
 * customer's nodes and the global counters. ServeDish ends in Drop, which runs the check inside a
 * frame and returns whether the item was taken. A customer's id doubles as its index in the
 * handler's lists, and the helpers depend on that.
 */
#pragma once
// The pasta counter with a kitchen that serves and customers waiting at it.

#include <memory>
#include <vector>

#include "customers/customer_handler.h"
#include "customers/customer_id.h"
#include "customers/move_customer.h"
#include "kitchen/delivery_preview.h"
#include "kitchen/held_item.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serving.h"
#include "kitchens/pasta/pasta_serve_profile.h"
#include "state/level_counters.h"

namespace kalvette::testing {

class ServingTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    platform::Scene& scene = *platform::SceneManager::ActiveScene();
    handler = scene.CreateNode("Customers").AddComponent<CustomerHandler>();
    serving = scene.CreateNode("Kitchen").AddComponent<Serving>();
    serving->profile = &PastaServeProfile();
    // These counts are global, so what an earlier test served would otherwise be added to this
    // one's.
    Global::noOfCoffeeServedIn3Seconds = Global::noOfCoffeeServedIn5Seconds = 0;
    Global::noOfCustomerServedIn3Seconds = 0;
  }
  void TearDown() override {
    // A test's listener may hold references to its locals, which are gone by now, so no later
    // serve may reach it.
    PlayReporter::listener = nullptr;
    KitchenTest::TearDown();
  }

  // A customer at the counter who ordered `order`, came in with `full`
  // seconds of patience and has `left` of them.
  platform::Node& Customer(const std::vector<int>& order, float full = 60, float left = 60) {
    platform::Scene& scene = *platform::SceneManager::ActiveScene();
    // Taken before the pushes below, so the id equals the index in all three lists; they have to
    // grow together.
    const int id = static_cast<int>(handler->customerDetails.size());
    platform::Node& c = scene.CreateNode("Customer" + std::to_string(id));
    // The default children come first because Icons treats everything after them as order icons.
    for (int i = 0; i < CustomerHandler::customerDefaultChildCount; ++i) scene.CreateNode("Part", &c);
    for (int item : order) scene.CreateNode(std::to_string(item), &c).AddComponent<ProductDetails>().ID = item;
    auto live = std::make_shared<CustomerDetail>();
    live->id = id;
    live->numberOfItemOrdered = static_cast<int>(order.size());
    live->itemID = order;
    live->waitingTime = left;
    // A separate record, not a second pointer to the live one: it keeps the full patience while
    // the live one holds what is left.
    auto loaded = std::make_shared<CustomerDetail>(*live);
    loaded->waitingTime = full;
    handler->customerDetails.push_back(live);
    handler->customerDetailsForTotal.push_back(loaded);
    handler->Customers.push_back(c);
    c.AddComponent<CustomerID>().ID = id;
    auto& move = c.AddComponent<MoveCustomer>();
    move.customerID = id;
    move.customerDetail = {live};
    // Spreads 0.3 over the full patience, so 60 seconds give 0.005 for each second.
    move.decreamentAmount = 0.3f / full;
    for (std::size_t way = 0; way < move.customerGoingTarget.size(); ++way) {
      platform::Node& exit = scene.CreateNode("Exit" + std::to_string(id) + "_" + std::to_string(way));
      exit.SetLocalPosition({way == 0 ? -20.f : 20.f, 0, 0});
      move.customerGoingTarget[way] = exit;
    }
    c.AddComponent<CustomerCharacterstics>();
    return c;
  }
  CustomerDetail& Live(int c) { return *handler->customerDetails[static_cast<std::size_t>(c)]; }
  CustomerDetail& Loaded(int c) { return *handler->customerDetailsForTotal[static_cast<std::size_t>(c)]; }
  int Icons(platform::Node& c) {
    int n = 0;
    // Hidden icons remain children, so the active flag is added up instead of counting nodes.
    for (int i = CustomerHandler::customerDefaultChildCount; i < c.ChildCount(); ++i) n += c.Child(i)->ActiveSelf();
    return n;
  }

  // A plate made up of `ingredients`, picked up, dropped on `customer`.
  bool ServeDish(platform::Node& customer, int plate, std::initializer_list<int> ingredients) {
    for (int id : ingredients) Dish(plate).SetPlateItems(id);
    // Marked as filled here so that a test can see the serve empty the plate again.
    plates[static_cast<std::size_t>(plate)]->isEmpty = false;
    return Drop(customer, Dish(plate).node());
  }
  // A ready item (coffee, garlic bread, cheesecake) with its price.
  platform::Node& Ready(int id, int price) {
    platform::Node& item = platform::SceneManager::ActiveScene()->CreateNode("Main Beverage");
    auto& p = item.AddComponent<ProductDetails>();
    p.ID = id;
    p.price = price;
    p.XP = 2;
    return item;
  }
  bool Drop(platform::Node& customer, platform::Node& delivered) {
    // Cleared first, so that a true result can only come from this drop and not from the one
    // before.
    hand.matched = false;
    const ServeSite site{hand, [this] { RestCounterOrders(-1, resting); }, nullptr};
    InFrame([&] { serving->CheckProduct(customer, delivered, site); });
    return hand.matched;
  }

  HeldItem hand;
  std::vector<float> resting = {1, 1, 1, 1, 1, 1};

  platform::Ref<CustomerHandler> handler;
  platform::Ref<Serving> serving;
};

}  // namespace kalvette::testing
