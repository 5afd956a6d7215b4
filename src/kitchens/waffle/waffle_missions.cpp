// The waffle street's missions: what each one looks at. Rows are named by
// their place in the balance document (the counter is appliance 3, the dome
// plates appliance 4, the waffle ingredient 0). The two serve rushes and the
// made-in-a-row check are settled when their windows close.

#include <array>
#include <string_view>

#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_street.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = WaffleStreet::kCity;
using K = WaffleKitchenManager;

// The street's entry of an upgrade table, empty when the table has none.
template <typename Entry, typename Row>
const std::vector<Row>& RowsOf(const std::vector<Entry>& table, std::vector<Row> Entry::* rows) {
  static const std::vector<Row> none;
  return kStreet < table.size() ? table[kStreet].*rows : none;
}

const std::vector<ApplianceUpgrade>& Appliances() {
  return RowsOf(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
}
const std::vector<IngredientUpgrade>& Ingredients() {
  return RowsOf(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
}
const std::vector<ProductUpgrade>& Products() {
  return RowsOf(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
}
const std::vector<InteriorUpgrade>& Exterior() {
  return RowsOf(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
}

template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}
template <typename Row>
int LevelAt(const std::vector<Row>& rows, int row) {
  const Row* r = RowAt(rows, row);
  return r ? r->upgradeLevel : 0;
}
template <typename Row>
std::function<std::optional<int>()> TopOf(const std::vector<Row>& (*rows)(), int row) {
  return [rows, row]() -> std::optional<int> {
    const Row* r = RowAt(rows(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}
template <typename Row>
int Above(const std::vector<Row>& rows, int level) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel > level ? 1 : 0;
  return n;
}
template <typename Row>
int AtTop(const std::vector<Row>& rows) {
  int n = 0;
  for (const Row& r : rows) n += r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

template <typename C>
std::function<int()> Count(const C& counter) {
  if constexpr (requires { counter.Get(); }) {
    return [&counter] { return static_cast<int>(counter.Get()); };
  } else {
    return [&counter] { return static_cast<int>(counter); };
  }
}

constexpr std::array<std::string_view, 3> kSyrups = {"Chocolate Syrup", "Strawberry Syrup", "Blueberry Syrup"};
bool IsNamedSyrup(const IngredientUpgrade& row) {
  for (std::string_view name : kSyrups)
    if (row.ingredientName == name) return true;
  return false;
}

int SyrupUpgraded() {
  for (const IngredientUpgrade& row : Ingredients())
    if (IsNamedSyrup(row) && row.upgradeLevel > 0) return 1;
  return 0;
}

int SyrupsAtTop() {
  int n = 0;
  for (const IngredientUpgrade& row : Ingredients()) n += IsNamedSyrup(row) && row.upgradeLevel >= row.maxUpgradeLevel;
  return n;
}

int ExteriorItemsBought() { return Above(Exterior(), 0); }

int ExteriorToyUpgraded() {
  for (const InteriorUpgrade& row : Exterior()) {
    if ((row.name == "basketballHoop" || row.name == "flowerPot" || row.name == "newspaperRack" ||
         row.name == "pogoStick") &&
        row.upgradeLevel > 1)
      return 1;
  }
  return 0;
}

int EveryRowAtTop() { return AtTop(Appliances()) + AtTop(Ingredients()) + AtTop(Products()); }
int RowCount() { return static_cast<int>(Appliances().size() + Ingredients().size() + Products().size()); }

StreetMissions Build() {
  const GoalRule strict = Strict(CountedRule());
  const GoalRule strictFlag = Strict(FlagRule());
  StreetMissions table;
  table.cases = {
      {1, strictFlag, SyrupUpgraded, {}},
      {2, strict, Count(Global::NoOfIceCreamDishesMade), {}},
      // Only the level-10 plate mission: the kitchen clears the mark once a second plate is used.
      {3, strictFlag, [] { return Global::isLevelCompleteUsingOneTableTop && Global::levelNumber == 10 ? 1 : 0; }, {}},
      {4, strict, ExteriorItemsBought, [] { return std::optional<int>(static_cast<int>(Exterior().size())); }},
      {5, strict, [] { return LevelAt(Appliances(), K::platePlacesRow); }, TopOf(&Appliances, K::platePlacesRow)},
      {7, strictFlag, ExteriorToyUpgraded, {}},
      {8, strict, [] { return LevelAt(Ingredients(), K::waffleRow); }, TopOf(&Ingredients, K::waffleRow)},
      {9, strict, Count(Global::NoOfVanillaShakesServed), {}},
      {12, strict, [] { return LevelAt(Appliances(), K::storageRow); }, TopOf(&Appliances, K::storageRow)},
      {13, FlagRule(), Count(Global::isAlldoomFilled), {}},
      {14, AtLeast(3, strict), SyrupsAtTop, [] { return std::optional<int>(3); }},
      {15, strict, Count(Global::NoOfCupCakesServed), {}},
      {16, strict, Count(Global::NoOfWafflesMade), {}},
      {17, strict, Count(Global::NoOfWafflesMade), {}},
      {18, strict, EveryRowAtTop, [] { return std::optional<int>(RowCount()); }},
      {19, strict, [] { return AtTop(Exterior()); }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* WaffleStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
