// A level's customers from its definition: both records of each customer, the
// dessert orders, the truck's interior bonuses and the star targets; and what
// the customers still owe at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/runtime.h"
#include "customer_fixture.h"
#include "customers/customer_id.h"
#include "platform/random.h"
#include "startup/server_data_handler.h"
#include "state/stored_desserts.h"

namespace kalvette::testing {
namespace {

class LevelCustomers : public CounterTest {
 protected:
  LevelCustomers() { BuildCounter(); }
};

TEST_F(LevelCustomers, EveryRowBecomesALiveAndAnAsLoadedRecordWithItsOwnOrder) {
  SetLevel({{"0", "2", "30", "0", "0|4"}, {"1", "1", "25", "4", " 5 "}, {"2", "3", "40", "9", "12|0"}});
  Begin();
  ASSERT_EQ(handler->customerDetails.size(), 3u);
  ASSERT_EQ(handler->customerDetailsForTotal.size(), 3u);
  EXPECT_EQ(Global::totalNoOfCustomers, 3);
  EXPECT_EQ(Global::totalTipPayableInALevel, 12);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Live(i).id, i);
    EXPECT_NE(handler->customerDetails[static_cast<size_t>(i)],
              handler->customerDetailsForTotal[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(Live(0).itemID, (std::vector<int>{0, 4}));
  EXPECT_EQ(Live(0).itemName, "pasta_redsauce,expesso_coffee");
  EXPECT_EQ(Live(1).itemID, (std::vector<int>{5}));
  EXPECT_FLOAT_EQ(Live(1).waitingTime, 25);
  EXPECT_FLOAT_EQ(Live(1).spawnTime, 4);
  // A missing id is dish 0; an id of no pasta dish has no name.
  EXPECT_EQ(Live(2).itemID, (std::vector<int>{12, 0, 0}));
  EXPECT_EQ(Live(2).itemName, ",pasta_redsauce,pasta_redsauce");
  // Serving a dish from the live order leaves the as-loaded one whole.
  Live(0).itemID.erase(Live(0).itemID.begin());
  EXPECT_EQ(handler->customerDetailsForTotal[0]->itemID.size(), 2u);
}

TEST_F(LevelCustomers, StarTargetsFollowTheOneStarTarget) {
  struct Case {
    int city, oneStar, twoStars, threeStars;
  };
  // The pasta street rounds its top target down to tens, unless that would
  // ask no more coins for three stars than for two (level 1 asks 10 for one: 15, not 10, for three).
  for (Case c : {Case{0, 100, 122, 150}, Case{1, 100, 122, 153}, Case{0, 65, 80, 100}, Case{0, 10, 12, 15},
                 Case{0, 13, 16, 20}, Case{0, 17, 20, 26}, Case{0, 25, 30, 38}}) {
    Global::cityID = c.city;
    SetLevel({{"0", "1", "30", "0", "0"}}, c.oneStar);
    Begin();
    EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{c.oneStar, c.twoStars, c.threeStars})) << "city " << c.city;
  }
  // The demo's goals are fixed, and the pasta street still rounds its top one.
  ServerDataHandler::SetOpenDemoLevel(true);
  for (Case c : {Case{0, 20, 28, 50}, Case{1, 20, 28, 52}}) {
    Global::cityID = c.city;
    SetLevel({{"0", "1", "30", "0", "0"}}, c.oneStar);
    Begin();
    EXPECT_EQ(LevelData::levelTarget, (std::array<int, 3>{c.oneStar, c.twoStars, c.threeStars}))
        << "demo, city " << c.city;
  }
  ServerDataHandler::SetOpenDemoLevel(false);
}

TEST_F(LevelCustomers, InteriorBonusesLengthenPatienceAndBringExtraCustomersAfterTheListedOnes) {
  UpgradeManager::exteriorUpgradePerCity.resize(1);
  InteriorUpgrade row;
  row.upgradeLevel = 1;
  row.extraCustomer = {0, 2};
  row.customerWaitTime = {0, 5};
  row.tipTime = {0, 2.5f};
  row.tipValue = {0, 2};
  UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade = {row};
  SetLevel({{"0", "1", "30", "0", "0"}, {"1", "2", "20", "120", "1|4"}});
  Begin();
  ASSERT_EQ(handler->customerDetails.size(), 4u);
  EXPECT_EQ(LevelData::maxCustomer, 4);
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 194);
  EXPECT_EQ(UpgradeManager::extraTipAmount, 2);
  EXPECT_FLOAT_EQ(Live(0).waitingTime, 37.5f);
  EXPECT_FLOAT_EQ(Live(1).tipTimeIncreased, 2.5f);
  for (int extra : {2, 3}) {
    EXPECT_EQ(Live(extra).id, extra);
    EXPECT_FLOAT_EQ(Live(extra).waitingTime, 37);
    EXPECT_FLOAT_EQ(Live(extra).tipTimeIncreased, 0);
    EXPECT_FLOAT_EQ(Live(extra).spawnTime, extra == 2 ? 125 : 130);
  }
}

// Either pasta dessert opens the orders, asked for by a quarter to a third of the
// customers: bruschetta alone, cheese cake alone, or a draw between them.
TEST_F(LevelCustomers, ThePastaDessertsAreOrderedByWhichAreOpen) {
  std::vector<LevelData::CustomerRow> rows;
  rows.reserve(10);
  for (int i = 0; i < 10; ++i) rows.push_back({std::to_string(i), "1", "30", std::to_string(i * 5), "0"});
  auto desserts = [&] {
    std::vector<int> ids;
    for (const auto& c : handler->customerDetails)
      if (c->isOrderedSpecialItem) ids.push_back(c->specialItemID);
    return ids;
  };
  struct Case {
    int bruschetta, cheeseCake;
    std::set<int> ids;
  } const cases[] = {{1, 0, {10}}, {0, 1, {11}}, {1, 1, {10, 11}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.ids.size());
    Global::IsSpecialItem_1_Unlocked.Set(k.bruschetta);
    Global::IsSpecialItem_2_Unlocked.Set(k.cheeseCake);
    std::set<int> seen;
    for (int seed = 1; seed <= 8; ++seed) {
      platform::GameRandom().Seed(static_cast<std::uint32_t>(seed));
      SetLevel(rows);
      Begin();
      auto ids = desserts();
      EXPECT_TRUE(ids.size() == 2 || ids.size() == 3) << ids.size();
      seen.insert(ids.begin(), ids.end());
      EXPECT_EQ(Global::noOfCheeseCakeOrderedInALevel, static_cast<int>(std::count(ids.begin(), ids.end(), 11)));
    }
    EXPECT_EQ(seen, k.ids);
  }
  SetLevel({rows[0], rows[1]});
  Begin();
  EXPECT_TRUE(desserts().empty()) << "two customers are too few for a dessert";
}

// Every street whose dessert is unlocked and stocked has it asked for, and the lesson customers of a
// street's tutorial levels are left to their lesson's dish.
TEST_F(LevelCustomers, EveryStreetWithAStockedDessertHasItOrdered) {
  std::vector<LevelData::CustomerRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({std::to_string(i), "1", "30", std::to_string(i * 5), "0"});
  RegisterStreets();
  Global::levelNumber = 1;
  for (const Global::Dessert& dessert : Global::kDesserts) {
    SCOPED_TRACE(dessert.city);
    Global::cityID = dessert.city;
    // The pasta street has two desserts: one open at a time here.
    Global::IsSpecialItem_1_Unlocked.Set(0);
    Global::IsSpecialItem_2_Unlocked.Set(0);
    dessert.unlocked.Set(1);
    if (dessert.stock) dessert.stock->Set(5);
    platform::GameRandom().Seed(3);
    SetLevel(rows);
    Begin();
    int ordered = 0;
    for (const auto& c : handler->customerDetails) {
      if (!c->isOrderedSpecialItem) continue;
      ++ordered;
      EXPECT_EQ(c->specialItemID, dessert.productId);
    }
    EXPECT_TRUE(ordered == 2 || ordered == 3) << ordered;
  }
  // The first customer of the pizza street's first lesson, and the first two of the waffle parlour's and the
  // barbecue's first levels, order no dessert.
  struct Case {
    int city, plain;
  };
  for (Case c : {Case{1, 1}, Case{8, 2}, Case{6, 2}}) {
    SCOPED_TRACE(c.city);
    Global::cityID = c.city;
    for (int seed = 1; seed <= 12; ++seed) {
      platform::GameRandom().Seed(static_cast<std::uint32_t>(seed));
      SetLevel(rows);
      Begin();
      for (int i = 0; i < c.plain; ++i) EXPECT_FALSE(Live(i).isOrderedSpecialItem) << i;
    }
  }
  Global::levelNumber = 0;
}

TEST_F(LevelCustomers, OwedCoinsCountBilledPilesNotYetCollected) {
  SetLevel({{"0", "1", "30", "0", "0"}, {"1", "1", "30", "0", "0"}, {"2", "1", "30", "0", "0"}});
  Begin();
  EXPECT_EQ(handler->CoinAmountForServedCustomerWhoDidNotPaid(), 0);
  UpgradeManager::extraTipAmount = 2;
  Live(0).billAmount = 12, Live(0).tipAmount = 4;  // served in time: the bonus tip too
  Live(1).billAmount = 9;                          // lost after one dish: the bill only
  EXPECT_EQ(handler->CoinAmountForServedCustomerWhoDidNotPaid(), 18 + 9);
  Live(0).isCoinCollected = true;
  EXPECT_EQ(handler->CoinAmountForServedCustomerWhoDidNotPaid(), 9);
}

TEST(CustomerKinds, TheFirstKindInTheNameCountsExceptOnTheSpaceStreet) {
  struct Case {
    const char* name;
    int city, kind;
  };
  for (Case c : {Case{"Police", 0, 1}, Case{"Grand_Mother", 0, 2}, Case{"Construction", 0, 3}, Case{"Office", 0, 4},
                 Case{"Skating", 0, 5}, Case{"Artist", 0, 6}, Case{"Office Police", 0, 1}, Case{"Girl", 0, -1},
                 Case{"Police", 14, -1}})
    EXPECT_EQ(CustomerKindFromName(c.name, c.city), c.kind) << c.name << " in city " << c.city;
}

}  // namespace
}  // namespace kalvette::testing
