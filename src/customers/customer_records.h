#pragma once
// The plain records of a level's customers: one customer, and its dessert
// order. A customer's live record is shared by the handler's lists and its
// character, so a change made through any of them is seen by all.
// TODO(customers): the records in full (constructors, item names, the other
// fields); only what the orders read and write is here.

#include <memory>
#include <optional>
#include <vector>

namespace kalvette {

enum class CustomerMoods {
  NULL_MOOD = 0,
  NORMAL = 1,
  NOEXPRESSION = 2,
  DISAPPOINTED = 3,
  ANGRY = 4,
  FURIOUS = 5,
  WALK = 6
};

struct CustomerDetail {
  int id = 0;
  int numberOfItemOrdered = 0;
  float waitingTime = 0;
  float spawnTime = 0;
  std::vector<int> itemID;
  bool isSpawned = false;
  bool isOrdered = false;
  bool isServed = false;
  bool isOrderedSpecialItem = false;
  bool isServedSpecialItem = false;
  int specialItemID = 0;
  bool isWaitingTimeOverForSpecialItem = false;
};

// A customer's dessert order, shown and timed at the customer.
struct SpecialItemDetail {
  int customerId = 0;
  int itemId = 0;
  int customerNumber = 0;
  float spawnTime = 0;
  bool isOrdered = false;
  float waitingTime = 0;
  bool isServed = false;
  bool isTimeOver = false;
};

}  // namespace kalvette
