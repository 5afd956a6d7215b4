#include "map/upgrade_marks.h"

#include <algorithm>
#include <vector>

#include "level/game_manager.h"
#include "startup/upgrade_manager.h"
#include "upgrades/upgrade_cards.h"

namespace kalvette::upgrade_marks {
namespace {

int PriceAt(const std::vector<int>& prices, int level) {
  return level >= 0 && level < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(level)] : 0;
}

const std::vector<InteriorUpgrade>* ExteriorRows(int city) {
  if (city < 0 || city >= static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) return nullptr;
  return &UpgradeManager::exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade;
}

bool BelowTop(const InteriorUpgrade& item) { return item.upgradeLevel < item.maxUpgradeLevel; }

// An item whose next level the wallet pays for, coins and gems both.
bool Payable(const InteriorUpgrade& item) {
  if (!BelowTop(item)) return false;
  const int next = item.upgradeLevel + 1;
  return PriceAt(item.upgradeCostCoins, next) <= GameManager::TC() &&
         PriceAt(item.upgradeCostGolds, next) <= GameManager::TG();
}

bool AnyExterior(int city, bool (*test)(const InteriorUpgrade&)) {
  const auto* rows = ExteriorRows(city);
  return rows && std::any_of(rows->begin(), rows->end(), test);
}

}  // namespace

bool KitchenLeft(int city) { return CountKitchenOffer(city).levelsLeft; }

bool KitchenAffordable(int city) {
  const KitchenOffer offer = CountKitchenOffer(city);
  return offer.appliances + offer.ingredients > 0;
}

bool ExteriorLeft(int city) { return AnyExterior(city, BelowTop); }

bool ExteriorAffordable(int city) { return AnyExterior(city, Payable); }

}  // namespace kalvette::upgrade_marks
