#pragma once
// The records of a level's customers. Every customer exists twice: a live
// record that the kitchens and the customer's own component change while it
// waits and is served, and an as-loaded record that keeps what it came in
// with. The two sit at the same index of two parallel lists, and that index is
// the customer's number everywhere (characters, places, kitchens).

#include <span>
#include <string>
#include <vector>

#include "platform/node.h"

namespace kalvette {

// The faces a customer shows, in the order its patience wears out.
enum class CustomerMoods : int {
  NULL_MOOD = 0,
  NORMAL = 1,
  NOEXPRESSION = 2,
  DISAPPOINTED = 3,
  ANGRY = 4,
  FURIOUS = 5,
  WALK = 6
};

class CustomerDetail {
 public:
  CustomerDetail() = default;
  // Copies the ordered ids, so that two records made from one array never share their list.
  CustomerDetail(int id, int numberOfItemOrdered, float waitingTime, float spawnTime, std::span<const int> itemIDs,
                 bool isSpawned = false, bool isOrdered = false, bool isServed = false, bool isWaitingTimeOver = false,
                 int billAmount = 0, int tipAmount = 0, bool isCoinCollected = false, int xp = 0,
                 float tipTimeIncreased = 0, bool isOrderedSpecialItem = false, bool isServedSpecialItem = false,
                 int specialItemID = 0, bool isWaitingTimeOverForSpecialItem = false);

  int id = 0;
  int numberOfItemOrdered = 0;  // items still to serve (as loaded: items ordered)
  float waitingTime = 0;        // patience left, seconds
  float spawnTime = 0;          // whole seconds of the spawn clock
  std::vector<int> itemID;
  bool isSpawned = false;
  bool isOrdered = false;
  bool isServed = false;
  bool isWaitingTimeOver = false;
  int billAmount = 0;
  int tipAmount = 0;
  bool isCoinCollected = false;
  int xp = 0;
  float tipTimeIncreased = 0;
  bool isOrderedSpecialItem = false;
  bool isServedSpecialItem = false;
  int specialItemID = 0;
  std::string itemName;  // the ordered dishes' names for the reports
  bool isWaitingTimeOverForSpecialItem = false;
};

// A customer's dessert order; a customer holds at most one.
struct SpecialItemDetail {
  int customerId = 0;
  int itemId = 0;
  int customerNumber = 0;  // the character playing the customer
  float spawnTime = 0;     // game seconds
  bool isOrdered = false;  // its icon shows and its bar runs
  float waitingTime = 8;
  bool isServed = false;
  bool isTimeOver = false;
};

// One counter place. It stays busy from a customer's arrival until the coin
// pile that customer leaves there is collected (or, for a customer who leaves
// nothing, until the character is out of sight).
struct CustomerSpawnDetail {
  int customerID = -1;
  int ID = 0;
  platform::Ref<platform::Node> placeTransform;  // where the customer stands; its first child is the coin pile
  bool isBusy = false;
};

}  // namespace kalvette
