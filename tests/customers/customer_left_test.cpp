// The street's kitchen hears of every customer who walks out, once, with
// whether the customer was served, in the order they leave.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "customer_fixture.h"
#include "kitchen/kitchen.h"

namespace kalvette::testing {
namespace {

// Notes each departure the kitchen is told of as a customer id and a served flag, while the test
// sends customers off by service and by lost patience and then compares the whole list, so a
// repeat, a gap or a swap fails.
class ListeningKitchen : public Kitchen {
 public:
  using Kitchen::Kitchen;
  TapRules Taps() override { return {}; }
  DropTargets Drops() override { return {}; }
  void OnCustomerLeft(int customerId, bool served) override { left.emplace_back(customerId, served); }
  std::vector<std::pair<int, bool>> left;
};

class CustomerLeft : public CounterTest {
 protected:
  CustomerLeft() {
    BuildCounter();
    kitchen = &handler->node().AddComponent<ListeningKitchen>(Street::Here());
  }
  ListeningKitchen* kitchen = nullptr;
};

TEST_F(CustomerLeft, EachLeavingCustomerIsToldOnceWithWhetherServed) {
  SetLevel({{"0", "1", "30", "0", "0"}, {"1", "1", "30", "0", "0"}, {"2", "1", "30", "0", "0"}});
  Begin();
  ASSERT_TRUE(Within(6, [&] { return Seated(0) && Seated(1) && Seated(2); }));
  // Customer 2 goes first, so the order of leaving, 2, 0, 1, differs from the order of arrival.
  ServeAll(2, 5);
  ASSERT_TRUE(Within(10, [&] { return CharacterOf(2) == nullptr; }));
  Live(0).waitingTime = -1;
  ASSERT_TRUE(Within(10, [&] { return CharacterOf(0) == nullptr; }));
  ServeAll(1, 5);
  ASSERT_TRUE(Within(10, [&] { return CharacterOf(1) == nullptr; }));
  Frames(10);
  // Customer 0 must be reported under its own id, although losing a customer sets the live
  // record's id to -1.
  const std::vector<std::pair<int, bool>> expected = {{2, true}, {0, false}, {1, true}};
  EXPECT_EQ(kitchen->left, expected);
}

}  // namespace
}  // namespace kalvette::testing
