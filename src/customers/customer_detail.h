#pragma once
// One customer of the level as the kitchens see it, and a customer's dessert
// order. TODO(customers): the records in full (constructors, the names of the
// ordered items); these are the fields serving reads and writes.

#include <string>
#include <vector>

namespace kalvette {

struct CustomerDetail {
  int id = 0;
  int numberOfItemOrdered = 0;  // still open (as loaded: ordered)
  float waitingTime = 0;        // seconds of patience left (as loaded: at entry)
  std::vector<int> itemID;      // open product ids
  bool isServed = false;
  int billAmount = 0;
  int tipAmount = 0;
  int xp = 0;
  bool isServedSpecialItem = false;
  std::string itemName;  // the ordered items' names, for reports
};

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
