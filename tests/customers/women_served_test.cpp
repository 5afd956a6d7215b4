// The run of women served one after another, on a street whose missions count
// it: a served woman adds one as she leaves; a man, or a woman who gave up
// waiting, breaks the run, once, as they leave.

#include <gtest/gtest.h>

#include <memory>

#include "customer_fixture.h"
#include "customers/customer_id.h"

namespace kalvette::testing {
namespace {

// The pasta counter, on a street that counts the women served.
class CountingStreet : public PastaStreet {
 public:
  const CustomerStreet& Customers() const override {
    static const CustomerStreet customers = [] {
      CustomerStreet c = PastaStreet().Customers();
      c.countsWomenServed = true;
      return c;
    }();
    return customers;
  }
};

class WomenServed : public CounterTest {
 protected:
  WomenServed() {
    Street::RemoveAll();
    Street::Add(std::make_unique<CountingStreet>());
    BuildCounter();
  }
  void Seat(int count) {
    std::vector<LevelData::CustomerRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({std::to_string(i), "1", "30", "0", "0"});
    SetLevel(rows);
    Begin();
    ASSERT_TRUE(Within(6, [&] {
      for (int i = 0; i < count; ++i)
        if (!Seated(i)) return false;
      return true;
    }));
    Global::noOfWomenServedInALevelBreakFast = 2;  // a run from earlier in the level
  }
  void MakeWoman(int customer, bool woman) {
    platform::Node& who = MoverOf(customer)->node();
    auto* traits = who.GetComponent<CustomerCharacterstics>();
    if (!traits) traits = &who.AddComponent<CustomerCharacterstics>();
    traits->isWoman = woman;
  }
  bool Gone(int customer) { return CharacterOf(customer) == nullptr; }
};

TEST_F(WomenServed, EachLeavingCustomerCountsOnceByWhetherAServedWomanLeft) {
  struct Case {
    const char* who;
    bool woman;
    bool served;
    int after;
  };
  const Case cases[] = {
      {"a served woman adds one", true, true, 3},
      {"a served man breaks the run", false, true, 0},
      {"a woman who gave up waiting breaks it and is not counted", true, false, 0},
      {"a man who gave up waiting breaks it", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Seat(1);
    MakeWoman(0, c.woman);
    if (c.served) {
      ServeAll(0, 5);
    } else {
      Live(0).waitingTime = -1;
    }
    ASSERT_TRUE(Within(10, [&] { return Gone(0); }));
    EXPECT_EQ(Global::noOfWomenServedInALevelBreakFast, c.after);
  }
}

TEST_F(WomenServed, AManStillWalkingOutDoesNotBreakTheRunOfAWomanServedAfterHim) {
  Seat(2);
  MakeWoman(0, false);
  MakeWoman(1, true);
  ServeAll(0, 5);
  Frames(2);
  ASSERT_EQ(Global::noOfWomenServedInALevelBreakFast, 0);
  ServeAll(1, 5);
  ASSERT_TRUE(Within(10, [&] { return Gone(0) && Gone(1); }));
  EXPECT_EQ(Global::noOfWomenServedInALevelBreakFast, 1);
}

TEST_F(WomenServed, AServedWomanWhoseTimeRunsOutOnHerWayOutStillCounts) {
  Seat(1);
  MakeWoman(0, true);
  Live(0).waitingTime = 0.2f;
  ServeAll(0, 5);
  ASSERT_TRUE(Within(10, [&] { return Gone(0); }));
  EXPECT_FALSE(Live(0).isWaitingTimeOver);
  EXPECT_EQ(Global::noOfWomenServedInALevelBreakFast, 3);
}

}  // namespace
}  // namespace kalvette::testing
