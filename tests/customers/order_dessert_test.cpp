// A dessert order at the customer: made with the order, shown in its own
// bubble, timed by its own bar for 8 s of game time, and cleaned up once.

#include "customers/order_fixture.h"

namespace kalvette::testing {
namespace {

// Follows a dessert from the order made on arrival, through its icon and bar, to a time-out or a
// clean-up. The tests call the Instantiate methods themselves instead of waiting for the spawn
// time, 5 s after arrival. From then on the bar drains with game time, and DestroySpecialItem
// clears the order and its icon and may send the customer off.
class DessertOrderTest : public OrderTest {
 protected:
  // The child is the part that shrinks; its parent is what gets switched off at the end.
  platform::Node& Bar(int at) { return *Character(at).Find("SpecialItemWaitingBar")->Child(0); }
  void RunSeconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(DessertOrderTest, CheeseCakeOrderIsMadeWithTheOrderAndShownAtTheCustomer) {
  const float now = static_cast<float>(platform::Time::time());
  auto record = Arrive({0}, 1, 11);
  MoveCustomer& customer = Customer(1);
  ASSERT_TRUE(customer.customerOrderedSpecialItem);
  // A copy, taken while the dessert is still unshown; the check after showing it therefore reads
  // the customer's order again.
  const SpecialItemDetail order = customer.customerOrderedSpecialItem->front();
  EXPECT_EQ(order.itemId, 11);
  EXPECT_EQ(order.customerId, record->id);
  EXPECT_EQ(order.customerNumber, 1);
  EXPECT_FLOAT_EQ(order.spawnTime, now + 5);
  EXPECT_FLOAT_EQ(order.waitingTime, 8);
  EXPECT_FALSE(order.isOrdered);

  customer.InstantiateCheeseCake();
  platform::Node* icon = Character(1).Find("SpecialItem2");
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_FLOAT_EQ(icon->LocalScale().x, customer.specialItemScale - 0.1f);
  EXPECT_EQ(SpriteOf(*icon), "cheeseCakeDeliverySprite_0");
  EXPECT_TRUE(customer.customerOrderedSpecialItem->front().isOrdered);
  EXPECT_TRUE(customer.specialItemBg->ActiveSelf());
}

TEST_F(DessertOrderTest, BruschettaShowsUnderItsOwnNameAtFullSizeAndGoesWithTheCleanUp) {
  auto record = Arrive({0}, 0, 10);
  MoveCustomer& customer = Customer(0);
  ASSERT_TRUE(customer.customerOrderedSpecialItem);
  EXPECT_EQ(customer.customerOrderedSpecialItem->front().itemId, 10);
  customer.InstantiateBruschetta();
  platform::Node* icon = Character(0).Find("SpecialItem1");
  ASSERT_TRUE(icon);
  EXPECT_FALSE(Character(0).Find("SpecialItem2"));
  EXPECT_FLOAT_EQ(icon->LocalScale().x, customer.specialItemScale) << "the bruschetta is not shrunk";
  EXPECT_TRUE(customer.customerOrderedSpecialItem->front().isOrdered);
  customer.DestroySpecialItem();
  // The icon is looked up a frame later, once its removal has taken effect.
  Frames(1);
  EXPECT_FALSE(Character(0).Find("SpecialItem1"));
  EXPECT_FALSE(customer.customerOrderedSpecialItem);
}

TEST_F(DessertOrderTest, DessertTimesOutEightSecondsOfGameTimeAfterItShows) {
  auto record = Arrive({0}, 0, 11);
  // Starts the bar full, so its height reads as the share of the 8 s left.
  Bar(0).SetLocalScale({1, 1, 1});
  MoveCustomer& customer = Customer(0);
  customer.InstantiateCheeseCake();
  RunSeconds(4);
  platform::Time::SetTimeScale(0);  // a paused game holds the bar
  RunSeconds(5);
  platform::Time::SetTimeScale(1);
  // 4 + 3.8 = 7.8 s have counted, which leaves 0.2 of 8 s, a height of 0.025; the 0.3 s that
  // follow pass the limit.
  RunSeconds(3.8);
  ASSERT_TRUE(customer.customerOrderedSpecialItem) << "7.8 s of game time: still waiting";
  EXPECT_NEAR(Bar(0).LocalScale().y, 0.025f, 0.01f);
  EXPECT_LT(customer.customerOrderedSpecialItem->front().waitingTime, 0.5f);
  RunSeconds(0.3);
  EXPECT_FALSE(customer.customerOrderedSpecialItem) << "timed out and cleared";
  EXPECT_TRUE(record->isWaitingTimeOverForSpecialItem);
  EXPECT_TRUE(handler->customerDetailsForTotal[record->id]->isWaitingTimeOverForSpecialItem);
  EXPECT_FALSE(Character(0).Find("SpecialItem2")) << "the icon is gone";
  EXPECT_FALSE(customer.specialItemBg->ActiveSelf());
  EXPECT_FALSE(Bar(0).Parent()->ActiveSelf());
  EXPECT_FALSE(customer.isGoing) << "the main order is still open";
}

TEST_F(DessertOrderTest, ServedDessertStopsTheBarAndAServedCustomerLeaves) {
  auto record = Arrive({0}, 0, 11);
  Bar(0).SetLocalScale({1, 1, 1});
  MoveCustomer& customer = Customer(0);
  customer.InstantiateCheeseCake();
  RunSeconds(2);
  customer.customerOrderedSpecialItem->front().isServed = true;
  // Lets the served flag take effect before the height is noted.
  RunSeconds(0.1);
  const float held = Bar(0).LocalScale().y;
  // With the 2 s before, this goes past the 8 s limit, so a bar that still ran would time out.
  RunSeconds(8);
  ASSERT_TRUE(customer.customerOrderedSpecialItem);
  EXPECT_FLOAT_EQ(Bar(0).LocalScale().y, held) << "a served dessert's bar stands still";
  EXPECT_FALSE(record->isWaitingTimeOverForSpecialItem);

  // Set before the clean-up, which sends the customer off because the main order is done; in the
  // time-out test that order is open and the customer stays.
  record->isServed = true;
  customer.DestroySpecialItem();
  customer.DestroySpecialItem();  // a second ending in the same frame does nothing more
  EXPECT_FALSE(customer.customerOrderedSpecialItem);
  EXPECT_TRUE(customer.isGoing);
  EXPECT_TRUE(customer.target == customer.customerGoingTarget[0] || customer.target == customer.customerGoingTarget[1]);
}

}  // namespace
}  // namespace kalvette::testing
