#pragma once
// Spending on the upgrade screens: a kitchen card's next level, the dessert's
// early unlock and refill, the automatic cooker, an exterior item's next
// level and the instant end of its install. Each checks the wallet against
// the price it is about to charge (coins first, then gems), and a shortage
// changes nothing. A purchase charges, pays its experience, records what was
// bought and only then saves, so a save never holds the money gone and the
// purchase missing.

#include <string>
#include <vector>

#include "upgrades/street_cards.h"

namespace kalvette {

enum class Spend { kDone, kNoCoins, kNoGems, kRefused };

Spend BuyCardLevel(const UpgradeCard& card, int city);
Spend UnlockDessert(const StreetDessert& dessert, int city);
Spend RefillDessert(const StreetDessert& dessert, int city);
Spend BuyCooker(const StreetCooker& cooker, int city);
Spend BuyExteriorLevel(int city, int item);
Spend FinishExteriorNow(int city, int item);

// The exterior items' names in the purchase reports: the item's name,
// numbered in card order when several items share it.
std::vector<std::string> ExteriorAliases(int city);

// The two-digit level of the long spend names ("level_03").
std::string TwoDigits(int n);

}  // namespace kalvette
