// The pizza street's missions: what each one looks at. Rows of the upgrade
// tables are named by their place in the balance document (plates 0, wings
// fryer 1, tea urn 2, ovens 3; the round base is ingredient 0, the tea
// product 0). Missions 3, 6, 15 and 19 are the serving rushes, checked when
// their windows close; mission 9 is a purchase worth 4000 coins, counted by
// the upgrade screens.

#include <climits>
#include <optional>

#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_street.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr int kStreet = 1;
constexpr int kWorth4000 = 8;  // mission 9's index
// The purchases that cost 4000 coins: the ovens' last two levels and the neon sign's last.
constexpr int kOvenLevelWorth4000 = 2;
constexpr int kNeonSign = 9;
constexpr int kNeonSignLevelWorth4000 = 3;

using K = PizzaKitchenManager;

template <typename Rows>
const Rows* Table(const std::vector<Rows>& all) {
  return kStreet < static_cast<int>(all.size()) ? &all[kStreet] : nullptr;
}

// A row the table lacks reads as not upgraded.
template <typename Row>
int LevelAt(const std::vector<Row>* rows, int row) {
  return rows && row < static_cast<int>(rows->size()) ? (*rows)[static_cast<std::size_t>(row)].upgradeLevel : 0;
}

const std::vector<ApplianceUpgrade>* Appliances() {
  const auto* t = Table(UpgradeManager::applianceUpgradePerCity);
  return t ? &t->applianceUpgrade : nullptr;
}
const std::vector<ProductUpgrade>* Products() {
  const auto* t = Table(UpgradeManager::productUpgradePerCity);
  return t ? &t->productUpgrade : nullptr;
}
const std::vector<IngredientUpgrade>* Ingredients() {
  const auto* t = Table(UpgradeManager::ingredientUpgardePerCity);
  return t ? &t->ingredientUpgrade : nullptr;
}

std::function<int()> ApplianceLevel(int row) {
  return [row] { return LevelAt(Appliances(), row); };
}
std::function<int()> ProductLevel(int row) {
  return [row] { return LevelAt(Products(), row); };
}
std::function<int()> Holds(bool (*condition)()) {
  return [condition] { return condition() ? 1 : 0; };
}

template <typename K>
std::function<int()> Count(const Stored<K>& counter) {
  return [&counter] { return counter.Get(); };
}

template <typename Row>
int SumOf(const std::vector<Row>* rows) {
  int sum = 0;
  if (rows)
    for (const auto& r : *rows) sum += r.upgradeLevel;
  return sum;
}

int FoodLevels() { return SumOf(Ingredients()) + SumOf(Products()); }

bool EveryApplianceUpgraded() {
  const auto* rows = Appliances();
  if (!rows || rows->empty()) return false;
  for (const auto& r : *rows)
    if (r.upgradeLevel == 0) return false;
  return true;
}

int ExteriorLevel(int item) {
  const InteriorUpgrade* row = UpgradeManager::Exterior(kStreet, item);
  return row ? row->upgradeLevel : 0;
}

// The exterior rows 7, 10, 11 and 13 at level 2 or more.
int ExteriorItemsAtLevelTwo() {
  int n = 0;
  for (int item : {7, 10, 11, 13}) n += ExteriorLevel(item) >= 2 ? 1 : 0;
  return n;
}

// A purchase left the ovens or the neon sign at the level worth 4000 coins.
void CheckPurchaseWorth4000(int index) {
  if (Global::cityID != kStreet) return;
  Global::upgradeCostForMission = 4000;
  NewMissionManager::MissionUI* m = NewMissionManager::Find(kStreet, index);
  if (!m) return;
  if (!m->isUnlocked) NewMissionManager::UnlockCity2Mission(kStreet, index);
  NewMissionManager::SaveMissions(kStreet, index);
}

bool PlatesAtTop() {
  const auto* rows = Appliances();
  if (!rows || rows->empty()) return false;
  return (*rows)[K::slabsRow].upgradeLevel >= (*rows)[K::slabsRow].maxUpgradeLevel;
}

bool EveryTruffleServed() {
  return Global::noOfChocolateTruffleOrderedInALevel > 0 &&
         Global::noOfChocolateTruffleServedInALevel >= Global::noOfChocolateTruffleOrderedInALevel;
}

StreetMissions Build() {
  const GoalRule strict = Strict(CountedRule());
  const GoalRule strictFlag = Strict(FlagRule());
  // Shows a count as the progress but never completes by itself.
  const GoalRule progressOnly = AtLeast(INT_MAX, strict);
  StreetMissions table;
  table.cases = {
      {1, FlagRule(), [] { return LevelAt(Appliances(), K::dispensersRow) >= 1 ? 1 : 0; }, {}},
      {2, AtLeast(1), ApplianceLevel(K::slabsRow), {}},
      {4, FlagRule(), Holds(EveryApplianceUpgraded), {}},
      {5, FlagRule(), [] { return LevelAt(Ingredients(), K::roundRow) >= 1 ? 1 : 0; }, {}},
      {7, strict, Count(Global::TotalNoOfPeachIcedTeaServed), {}},
      {8, strict, FoodLevels, {}},
      {10, strict, FoodLevels, {}},
      {11, strict, ApplianceLevel(K::fryerRow), {}},
      {12, strictFlag, [] { return ExteriorLevel(5) >= 1 && ExteriorLevel(6) >= 1 ? 1 : 0; }, {}},
      // The plates' top level completes it, whatever the document's target; until then it shows their level.
      {13, strictFlag, Holds(PlatesAtTop), {}},
      {13, progressOnly, ApplianceLevel(K::slabsRow), {}},
      {14, Open(FlagRule()), [] { return Global::isdifferentPizzaOnTableTop ? 1 : 0; }, {}},
      {16, strict, ProductLevel(K::teaRow), {}},
      {17, strict, Count(Global::totalNoOfChickenWingsServed), {}},
      {18, Open(FlagRule()), Holds(EveryTruffleServed), {}},
      {20, strict, ExteriorItemsAtLevelTwo, {}},
  };
  table.applianceBought = [](int row, int level) {
    if (row == K::ovensRow && level >= kOvenLevelWorth4000) CheckPurchaseWorth4000(kWorth4000);
  };
  table.exteriorBought = [](int item, int level) {
    if (item == kNeonSign && level >= kNeonSignLevelWorth4000) CheckPurchaseWorth4000(kWorth4000);
  };
  return table;
}

}  // namespace

const StreetMissions* PizzaStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
