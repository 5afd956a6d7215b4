// Serving customers at the pasta counter: what is taken, what it pays, how
// patience and tips follow, and the order in which the serve is reported.

#include <gtest/gtest.h>

#include "kitchen/serving_fixture.h"
#include "state/analytics_context.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_street_counters.h"

namespace kalvette::testing {
namespace {

// A dish is worth the sum of its ingredients, here rows 0 and 1, the same two that ServeDish puts
// on the plate as {0, 1}.
const int kRedPastaPrice = RowPrice(0, 0) + RowPrice(1, 0);

TEST_F(ServingTest, TheRightDishPaysBillAndTipAndSendsTheCustomerOff) {
  platform::Node& c = Customer({0});
  const int servedBefore = Global::totalNoOfCustomersServed.Get();
  // The flag is stored and may already be set, so it is cleared to prove that this serve sets it.
  Global::IsFTUECustomer01CookedPastaDragSuccessEventRegistered.Set(false);
  ASSERT_TRUE(ServeDish(c, 0, {0, 1}));
  EXPECT_TRUE(Global::IsFTUECustomer01CookedPastaDragSuccessEventRegistered.Get()) << "the first red pasta is marked";
  EXPECT_EQ(Live(0).billAmount, kRedPastaPrice);
  EXPECT_EQ(Loaded(0).billAmount, kRedPastaPrice) << "both records carry the bill";
  // Ingredient row r brings 100 r + 1 XP here, so the red pasta gives 1 + 101 = 102.
  EXPECT_EQ(Loaded(0).xp, (100 * 0 + 1) + (100 * 1 + 1));
  EXPECT_EQ(Live(0).tipAmount, 4);
  EXPECT_EQ(Loaded(0).tipAmount, 4);
  EXPECT_TRUE(Live(0).isServed && Loaded(0).isServed);
  EXPECT_EQ(Live(0).numberOfItemOrdered, 0);
  EXPECT_TRUE(Live(0).itemID.empty());
  EXPECT_EQ(Icons(c), 0) << "the icon is gone";
  auto& move = *c.GetComponent<MoveCustomer>();
  EXPECT_TRUE(move.isGoing);
  ASSERT_TRUE(move.target);
  // Either exit will do: the fixture puts them at x -20 and 20, and the test does not fix which
  // side is taken.
  EXPECT_TRUE(move.target->Position().x == -20 || move.target->Position().x == 20);
  EXPECT_TRUE(plates[0]->isEmpty);
  // The serve also returns the plate to its unused state, with product -1 and no ingredients, so
  // the next dish starts from nothing.
  EXPECT_EQ(Dish(0).productID, -1);
  EXPECT_TRUE(Dish(0).ingredientIDs.empty());
  // The total is a stored counter, so the test compares it with the value read before the serve.
  EXPECT_EQ(Global::totalNoOfCustomersServed.Get(), servedBefore + 1);
  EXPECT_EQ(Global::tipEarnedInCurrentLevel, 4);
  EXPECT_EQ(Global::itemServed, "pasta_redsauce");
}

TEST_F(ServingTest, AWrongItemIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::vector<int> order;
    std::function<platform::Node&()> item;
  };
  // The items come from functions that run only when their case is reached, after its customer
  // exists. Each dish case has a plate of its own, so ingredients left by a refusal cannot mix
  // into the next dish.
  const Case cases[] = {
      {"cheese pasta for plain",
       {0},
       [&]() -> platform::Node& {
         // The order's two ingredients are both there, but the cheese on top makes it another
         // dish; holding what was ordered is not enough.
         for (int id : {0, 1, 2}) Dish(1).SetPlateItems(id);
         return Dish(1).node();
       }},
      {"white pasta for red",
       {0, 4},
       [&]() -> platform::Node& {
         // The customer also wants item 4, the coffee, while the 4 on this plate is an ingredient.
         // The shared number must not pass for a match.
         for (int id : {4, 5}) Dish(2).SetPlateItems(id);
         return Dish(2).node();
       }},
      {"pasta without its sauce",
       {0},
       [&]() -> platform::Node& {
         Dish(3).SetPlateItems(0);
         return Dish(3).node();
       }},
      {"an empty plate", {4}, [&]() -> platform::Node& { return Dish(4).node(); }},
      {"coffee for garlic bread", {7}, [&]() -> platform::Node& { return Ready(4, 9); }},
      {"a bruschetta for a main order", {0}, [&]() -> platform::Node& { return Ready(10, 9); }},
      {"a cheesecake for a main order", {0}, [&]() -> platform::Node& { return Ready(11, 9); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    platform::Node& c = Customer(k.order);
    // Customers pile up over the cases, so each case looks up its own record by id.
    const int index = c.GetComponent<CustomerID>()->ID;
    EXPECT_FALSE(Drop(c, k.item()));
    EXPECT_EQ(Live(index).billAmount, 0);
    EXPECT_EQ(Live(index).numberOfItemOrdered, static_cast<int>(k.order.size()));
    EXPECT_EQ(Icons(c), static_cast<int>(k.order.size()));
    EXPECT_FALSE(c.GetComponent<MoveCustomer>()->isGoing);
  }
}

// Half of 60 seconds is 30, and the comparison is strict: exactly 30 left pays no tip, 30.01 pays
// the full 4.
TEST_F(ServingTest, TheTipNeedsMoreThanHalfThePatienceLeft) {
  struct Case {
    float left;
    int tip;
  } const cases[] = {{30.0f, 0}, {30.01f, 4}, {5.0f, 0}, {60.0f, 4}};
  for (const Case& k : cases) {
    platform::Node& c = Customer({4}, 60, k.left);
    ASSERT_TRUE(Drop(c, Ready(4, 7)));
    EXPECT_EQ(Live(c.GetComponent<CustomerID>()->ID).tipAmount, k.tip) << k.left;
  }
}

// What a serve gives back depends on how many items stay open afterwards: two give 15 seconds (20
// to 35), one gives 10 (35 to 45), and none gives nothing.
TEST_F(ServingTest, EachServeOfALongOrderGivesPatienceBackUpToTheStart) {
  platform::Node& c = Customer({0, 4, 7}, 60, 20);
  auto& move = *c.GetComponent<MoveCustomer>();
  ASSERT_TRUE(Drop(c, Ready(4, 7)));  // two stay open
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 35);
  // The same 15 seconds in the units of decreamentAmount: 15 * 0.3 / 60 = 0.075.
  EXPECT_FLOAT_EQ(move.increaseBy, 15 * 0.3f / 60);
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{0, 7}));
  ASSERT_TRUE(ServeDish(c, 0, {0, 1}));  // one stays open
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 45);
  EXPECT_FALSE(Live(0).isServed);
  // Set by hand to 58, below the cap of 60, so that time wrongly given back by the last item would
  // show. The increase is cleared for the same reason, as it still holds the earlier serves'
  // amount.
  Live(0).waitingTime = 58;
  move.increaseBy = 0;
  ASSERT_TRUE(Drop(c, Ready(7, 5)));  // the last item gives nothing back
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 58);
  EXPECT_FLOAT_EQ(move.increaseBy, 0);
  EXPECT_EQ(Live(0).billAmount, 7 + kRedPastaPrice + 5);
  EXPECT_TRUE(move.isGoing);

  // One item stays open, so 10 seconds are due, but 55 + 10 would pass the 60 it started with and
  // is cut to 60.
  platform::Node& nearlyFull = Customer({4, 7}, 60, 55);
  ASSERT_TRUE(Drop(nearlyFull, Ready(7, 5)));
  EXPECT_FLOAT_EQ(Live(1).waitingTime, 60) << "never above the patience it came in with";
}

// Each pasta dessert keeps its customer at the counter until it is served;
// only the cheese cake has statistics of its own.
TEST_F(ServingTest, ACustomerWithADessertStaysUntilItIsServed) {
  struct Case {
    int id;
    const char* reportName;
    int cakesCounted;
  } const cases[] = {{11, "cheese_cake", 1}, {10, "bruschetta", 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    platform::Node& c = Customer({4});
    const int index = c.GetComponent<CustomerID>()->ID;
    auto& move = *c.GetComponent<MoveCustomer>();
    // The dessert is kept apart from the main order, so the coffee alone completes that order and
    // sets isServed while the customer still waits.
    move.customerOrderedSpecialItem = std::vector<SpecialItemDetail>{{.customerId = index, .itemId = k.id}};
    move.customerID = index;
    ASSERT_TRUE(Drop(c, Ready(4, 7)));
    EXPECT_TRUE(Live(index).isServed);
    EXPECT_FALSE(move.isGoing);
    // The dessert bubble's icon, as its order shows it.
    platform::SceneManager::ActiveScene()->CreateNode(std::to_string(k.id), &c).AddComponent<ProductDetails>().ID =
        k.id;
    // Not yet ordered: the piece is used up but earns nothing.
    EXPECT_TRUE(Drop(c, Ready(k.id, 20)));
    // Drop returning true means that the piece was taken, not that it was paid for; the bill still
    // holds just the coffee's 7.
    EXPECT_EQ(Live(index).billAmount, 7);
    move.customerOrderedSpecialItem->front().isOrdered = true;
    // Read after the unpaid drop, so the comparison below covers the paid one alone.
    const int cakes = Global::totalNoOfCheeseCakeServed.Get();
    EXPECT_TRUE(Drop(c, Ready(k.id, 20)));
    // The dessert's 20 is added to the coffee's 7 on the same bill.
    EXPECT_EQ(Live(index).billAmount, 27);
    EXPECT_TRUE(Live(index).isServedSpecialItem && Loaded(index).isServedSpecialItem);
    EXPECT_EQ(Live(index).tipAmount, 4) << "a dessert leaves the tip alone";
    EXPECT_EQ(Global::totalNoOfCheeseCakeServed.Get(), cakes + k.cakesCounted);
    EXPECT_EQ(Global::itemServed, k.reportName);
  }
}

TEST_F(ServingTest, TheChefChallengePaysNothingButStillCounts) {
  Global::isSuperChefGameMode = true;
  platform::Node& c = Customer({4});
  const int coffees = Global::totalNoOfCoffeeServed.Get();
  ASSERT_TRUE(Drop(c, Ready(4, 7)));
  EXPECT_EQ(Live(0).billAmount, 0);
  EXPECT_EQ(Live(0).xp, 0);
  // The tip follows patience as in normal play: all 60 seconds are left, so it is 4 although the
  // bill and the XP stay at zero.
  EXPECT_EQ(Live(0).tipAmount, 4);
  EXPECT_EQ(Global::totalNoOfCoffeeServed.Get(), coffees + 1);
}

TEST_F(ServingTest, TheServeIsReportedInItsFixedOrder) {
  using Stage = PlayReporter::Stage;
  std::vector<std::pair<ServeReport::What, Stage>> seen;
  int servedWhenMissionsRan = -1;
  // Notes each stage as it is called. The counter is copied at the customer's missions stage
  // itself, because its value after the serve could not show whether it was raised in time.
  PlayReporter::listener = [&](Stage s, const ServeReport& r) {
    seen.emplace_back(r.what, s);
    if (s == Stage::kMissions && r.what == ServeReport::What::kCustomerDone)
      servedWhenMissionsRan = Global::noOfCustomersServedInCurrentLevel;
  };
  const int before = Global::noOfCustomersServedInCurrentLevel;
  platform::Node& c = Customer({4});
  ASSERT_TRUE(Drop(c, Ready(4, 7)));
  const std::vector<Stage> order = {Stage::kCounters,     Stage::kMissions, Stage::kQuests,
                                    Stage::kAchievements, Stage::kEvents,   Stage::kAnalytics};
  // A single coffee completes this order, so one drop reports twice, first the item and then the
  // customer, with six stages each.
  ASSERT_EQ(seen.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(seen[i].first, i < 6 ? ServeReport::What::kItem : ServeReport::What::kCustomerDone);
    EXPECT_EQ(seen[i].second, order[i % 6]);
  }
  EXPECT_EQ(servedWhenMissionsRan, before + 1) << "the missions see the counters already raised";
  EXPECT_FLOAT_EQ(Global::delayInDelivery, 0);
  EXPECT_EQ(Global::tipAmount, 4);
}

TEST_F(ServingTest, TwoCoffeesInOneSecondShareTheirWindows) {
  platform::Node& a = Customer({4});
  platform::Node& b = Customer({4});
  ASSERT_TRUE(Drop(a, Ready(4, 7)));
  // Sixty frames make up the second in the test's name, so the second coffee falls inside both the
  // 3 and the 5 second window. Each coffee also completes its customer's order, which is why two
  // customers are counted.
  Frames(60);
  ASSERT_TRUE(Drop(b, Ready(4, 7)));
  EXPECT_EQ(Global::noOfCoffeeServedIn3Seconds, 2);
  EXPECT_EQ(Global::noOfCoffeeServedIn5Seconds, 2);
  EXPECT_EQ(Global::noOfCustomerServedIn3Seconds, 2);
}

}  // namespace
}  // namespace kalvette::testing
