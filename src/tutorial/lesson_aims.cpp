/*
 * Builds finders, closures that search the live scene anew on each call, so a step can be
 * described before its target exists. Name searches walk the visible nodes through FirstNamed or
 * NthNamed, the plate finder reads the kitchen's slab and the customer finders read the customer
 * handler's list. These searches give null when nothing fits, so the result has to be checked on
 * each use. WaitingOrders differs: it returns the nodes themselves, as found at that moment.
 */
#include "tutorial/lesson_aims.h"

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "platform/inspect.h"
#include "platform/scene.h"

namespace kalvette::aims {

namespace {

bool Shown(const platform::Node& n) { return n.ActiveInHierarchy(); }

platform::Node* FirstNamed(const std::string& prefix, const std::string& unless) {
  for (auto& [node, view] : platform::inspect::VisibleNodes()) {
    // A node that can be touched counts even when it is not visible; NthNamed is stricter and
    // takes visible nodes only.
    if (!view.visible && !view.touchable) continue;
    if (!node->name.starts_with(prefix)) continue;
    // An empty `unless` is found in every name, so without the first test it would reject every
    // node.
    if (!unless.empty() && node->name.find(unless) != std::string::npos) continue;
    return const_cast<platform::Node*>(node);
  }
  return nullptr;
}

}  // namespace

NodeFinder Named(std::string prefix, std::string unless) {
  return [prefix = std::move(prefix), unless = std::move(unless)] { return FirstNamed(prefix, unless); };
}

NodeFinder NthNamed(std::string name, int n) {
  return [name = std::move(name), n]() -> platform::Node* {
    int seen = 0;
    for (auto& [node, view] : platform::inspect::VisibleNodes()) {
      if (!view.visible || node->name != name) continue;
      // With n = 1 the first match compares 0 and moves on, the second compares 1 and is returned.
      if (seen++ == n) return const_cast<platform::Node*>(node);
    }
    return nullptr;
  };
}

std::vector<NodeFinder> RoadStops() {
  // More than the widest screen shows of the road at once; a stop off the
  // screen is no place a panel can stand on.
  constexpr int kStops = 10;
  constexpr int kBubbles = 4;
  std::vector<NodeFinder> stops;
  // The exact match matters here: as a prefix, "Level_1" would also take "Level_10".
  for (int i = 1; i <= kStops; ++i) stops.push_back(NthNamed("Level_" + std::to_string(i), 0));
  for (int i = 0; i < kBubbles; ++i) stops.push_back(NthNamed("ItemMarker", i));
  // What tells the player where they stand: the counters along the top and the street's heading.
  for (const char* top : {"PlayerXp", "NextReward", "Treasury", "Heading"}) stops.push_back(Named(top));
  return stops;
}

std::vector<NodeFinder> StreetCards() {
  constexpr int kStreets = 17;
  std::vector<NodeFinder> cards;
  for (int i = 1; i <= kStreets; ++i) cards.push_back(NthNamed("City_" + std::to_string(i), 0));
  return cards;
}

NodeFinder AtPath(std::string path) {
  return [path = std::move(path)] { return platform::FindNode(path); };
}

NodeFinder Within(std::string prefix, std::string path) {
  return [prefix = std::move(prefix), path = std::move(path)]() -> platform::Node* {
    platform::Node* holder = FirstNamed(prefix, {});
    // Only the first holder is searched; when it has nothing at the path, later nodes with the
    // same prefix are not tried.
    return holder ? holder->Find(path) : nullptr;
  };
}

NodeFinder PlateWithDish() {
  return []() -> platform::Node* {
    Kitchen* kitchen = Kitchen::Current();
    if (!kitchen) return nullptr;
    for (auto& ref : kitchen->slab) {
      platform::Node* plate = ref.Get();
      // The child count is tested before Child(0) is read, as a plate may have no children.
      if (!plate || !Shown(*plate) || plate->ChildCount() == 0 || !plate->Child(0)->ActiveSelf()) continue;
      // An empty plate keeps its dish holder shown with nothing in it.
      const platform::Node& dish = *plate->Child(0);
      for (int i = 0; i < dish.ChildCount(); ++i) {
        if (dish.Child(i)->ActiveSelf()) return plate;
      }
    }
    return nullptr;
  };
}

// Customers walking in or leaving are not counted, so n is a place among those standing still, in
// the handler's order. When the first of them goes, the finder for 1 gives the customer that 2
// gave before.
NodeFinder NthWaitingCustomer(int n) {
  return [n]() -> platform::Node* {
    CustomerHandler* handler = CustomerHandler::instance();
    if (!handler) return nullptr;
    int seen = 0;
    for (auto& ref : handler->Customers) {
      platform::Node* character = ref.Get();
      if (!character || !Shown(*character)) continue;
      auto* move = character->GetComponent<MoveCustomer>();
      if (!move || move->isComing || move->isGoing) continue;
      if (seen++ == n) return move->customerCollider ? &move->customerCollider->node() : character;
    }
    return nullptr;
  };
}

NodeFinder WaitingCustomer() { return NthWaitingCustomer(0); }

std::vector<NodeFinder> WaitingCustomers(int most) {
  std::vector<NodeFinder> all;
  // There are `most` finders however many customers wait; with two waiting and `most` at 4, the
  // last two give null.
  for (int n = 0; n < most; ++n) all.push_back(NthWaitingCustomer(n));
  return all;
}

std::vector<platform::Node*> WaitingOrders() {
  std::vector<platform::Node*> orders;
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) return orders;
  for (auto& ref : handler->Customers) {
    platform::Node* character = ref.Get();
    auto* move = character && Shown(*character) ? character->GetComponent<MoveCustomer>() : nullptr;
    if (!move || move->isComing || move->isGoing) continue;
    if (platform::Node* bubble = character->Find("ItemPlace"); bubble && Shown(*bubble)) orders.push_back(bubble);
  }
  return orders;
}

NodeFinder CoinPile() { return Named("Coin_Gold"); }

}  // namespace kalvette::aims
