#pragma once
// The crash test's books: every frame's change of the standing must add up
// to what the player did in it. A purchase costs the price its card showed
// and raises its row by one; a claimed mission pays its reward once, in the
// frame that marks it; a player level-up pays its table's reward. Beyond
// those, coins and gems may grow only while a level is played or after a
// reward's button (a mission's claim button not among them: it pays in the
// frame that marks it), and fall only after a street's unlock button. So a claim
// paid twice, a purchase refunded while its upgrade is kept, or a payment
// stored a frame apart from its mark shows in the very frame it happens.
// An exterior item is paid for when its install starts and rises, free or for
// the gems that finish it at once, when the install ends. A pack bought in
// the store pays exactly what it holds, in the frame its order joins the
// list of granted orders, and only for the order the device held pending.
// The seasonal feast's join costs its buy-in exactly, once. An empty
// dessert stand filled for gems costs the refill price of its row's level.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "playtest/crash_standing.h"

namespace playtest {

// What the player's last touch was, as far as money goes.
enum class Doing { kLevel, kReward, kUnlock, kFeastJoin, kOther };

// The touch as the campaign's player tells it ("level", "tap <path>", ...).
Doing DoingOf(const std::string& touch);

struct Amounts {
  int coins = 0;
  int gems = 0;
};

// The prices and rewards in force in the frame before the change.
struct LedgerFacts {
  std::map<std::string, Amounts> nextPrice;  // upgrade key -> what its next level costs
  std::map<std::string, int> instantGems;    // exterior row installing -> the gems that finish it now
  std::map<std::string, int> missionCoins;   // mission key -> the coins its claim pays
  std::map<int, Amounts> levelUp;            // player level -> what leaving it pays
  std::set<std::string> grantedOrders;       // the ids of the orders granted so far
  struct PendingOrder {
    std::string id;
    Amounts holds;  // what its pack grants
  };
  std::optional<PendingOrder> pendingOrder;  // the paid order the device holds, not granted yet
  struct DessertStand {
    int stock = 0;       // the desserts left on the stand
    int full = 0;        // a full stand
    int refillGems = 0;  // what filling it costs
  };
  std::optional<DessertStand> dessert;  // the street's dessert stand, when it keeps a stock
};

// The ids of the orders the device has granted, as it stores them.
std::set<std::string> GrantedOrdersNow();

// The facts of the live game for the rows of the street being played.
LedgerFacts FactsNow();

// The desserts on the stand of the street being played, when it keeps a stock.
std::optional<int> DessertStockNow();

// Why the change from `before` to `after` does not add up; empty when it does.
// `grantedAfter`: the granted orders' ids after the change (none given: no order was granted).
// `dessertAfter`: the desserts on the stand after the change (none given: the stand was not filled).
std::string Unexplained(const Standing& before, const Standing& after, const LedgerFacts& facts, Doing doing,
                        const std::set<std::string>* grantedAfter = nullptr,
                        std::optional<int> dessertAfter = std::nullopt);

}  // namespace playtest
