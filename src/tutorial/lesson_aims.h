#pragma once
// Finders for what a step's hand points at: kitchen objects by name, the plate
// that holds the lesson's dish, the customer who waits, interface objects.

#include <string>
#include <vector>

#include "tutorial/step_table.h"

namespace kalvette::aims {

// The first shown object whose name starts with prefix (and does not contain unless).
NodeFinder Named(std::string prefix, std::string unless = {});
// The n-th shown object (from 0) named exactly `name`.
NodeFinder NthNamed(std::string name, int n);
// What a guide panel on a street's level map leaves in view: the stops at the
// start of the road, the bubbles over them that show what a stop brings, the
// counters along the top and the street's heading.
std::vector<NodeFinder> RoadStops();
// What a guide panel on the city map leaves in view: the streets' cards.
std::vector<NodeFinder> StreetCards();
// The node at a path from a root of the scene, shown or not.
NodeFinder AtPath(std::string path);
// The node at path under the first shown object whose name starts with prefix.
NodeFinder Within(std::string prefix, std::string path);
// The first plate on the counter that holds a dish.
NodeFinder PlateWithDish();
// The customer at the counter who waits for an order.
NodeFinder WaitingCustomer();
// The n-th of them (from 0), and the first `most` of them.
NodeFinder NthWaitingCustomer(int n);
std::vector<NodeFinder> WaitingCustomers(int most);
// What the customers waiting at the counter ask for: their order bubbles, as they stand now.
std::vector<platform::Node*> WaitingOrders();
// The first uncollected coin pile.
NodeFinder CoinPile();

}  // namespace kalvette::aims
