#include "map/upgrade_marks.h"

#include <algorithm>
#include <vector>

#include "kitchen/street.h"
#include "level/game_manager.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"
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

// An item whose next level the wallet pays for, coins and gems both. A level on its
// way is paid for already (its row keeps the old level until the install ends), so it
// is nothing left to buy, as the truck screen's own card says by hiding its badge.
bool Payable(const InteriorUpgrade& item) {
  if (!BelowTop(item) || item.isUpgradeStarted) return false;
  const int next = item.upgradeLevel + 1;
  return PriceAt(item.upgradeCostCoins, next) <= GameManager::TC() &&
         PriceAt(item.upgradeCostGolds, next) <= GameManager::TG();
}

bool AnyExterior(int city, bool (*test)(const InteriorUpgrade&)) {
  const auto* rows = ExteriorRows(city);
  return rows && std::any_of(rows->begin(), rows->end(), test);
}

bool LessonDone() { return Global::isUpgradeScreenOnBoardingDone.Get(); }

bool ThirdLevelOpen(int city) {
  return city >= 0 && city < Global::totalNumberOfCities && Global::latestLevelUnlocked[city] >= 3;
}

// The lesson's item: the third appliance row, at its first level.
bool LessonItemPayable(int city) {
  if (city < 0 || city >= static_cast<int>(UpgradeManager::applianceUpgradePerCity.size())) return false;
  const auto& rows = UpgradeManager::applianceUpgradePerCity[static_cast<std::size_t>(city)].applianceUpgrade;
  return rows.size() > 2 && GameManager::TC() >= PriceAt(rows[2].upgradeCostCoins, 1);
}

}  // namespace

bool StatButtonsShown(int city) {
  const Street* street = Street::Of(city);
  if (!street || !street->FirstRoad() || LessonDone()) return true;
  return ThirdLevelOpen(city) && LessonItemPayable(city);
}

bool StatKitchenMark(int city) {
  return StatButtonsShown(city) && KitchenAffordable(city) && (LessonDone() || ThirdLevelOpen(city));
}

bool StatExteriorMark(int city) {
  return StatButtonsShown(city) && ExteriorAffordable(city) && LessonDone() && ThirdLevelOpen(city);
}

bool KitchenLeft(int city) { return CountKitchenOffer(city).levelsLeft; }

bool KitchenAffordable(int city) {
  const KitchenOffer offer = CountKitchenOffer(city);
  return offer.appliances + offer.ingredients > 0;
}

bool ExteriorLeft(int city) { return AnyExterior(city, BelowTop); }

bool ExteriorAffordable(int city) { return AnyExterior(city, Payable); }

}  // namespace kalvette::upgrade_marks
