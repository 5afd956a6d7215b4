// The bubble tea street's missions: what each one looks at. Rows are named
// by their place in the balance document (the counter is appliance 2, the
// steamer appliance 3, the pretzel oven appliance 4). The steady hand and the
// tea rush are settled by their own checks when the steamer makes its third
// portion in one press and when the rush's window closes.

#include <array>
#include <string_view>

#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = BubbleTeaStreet::kCity;
using K = BubbleTeaKitchenManager;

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
[[maybe_unused]] std::function<std::optional<int>()> TopOf(const std::vector<Row>& (*rows)(), int row) {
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

// The flavour rows the flavour missions count: every tea flavour, not the
// cream or the garnish.
constexpr std::array<int, 6> kFlavourRows = {K::limeMatchaRow,          K::taroLavenderRow,
                                             K::coconutVanillaRow,      K::mangoPassionFruitRow,
                                             K::blueberryBlackberryRow, K::strawberryRaspberryRow};

int FlavoursUpgraded() {
  int n = 0;
  for (int row : kFlavourRows) n += LevelAt(Ingredients(), row) > 0 ? 1 : 0;
  return n;
}

int FlavoursAtTop() {
  int n = 0;
  for (int row : kFlavourRows) {
    const IngredientUpgrade* r = RowAt(Ingredients(), row);
    n += r && r->upgradeLevel >= r->maxUpgradeLevel ? 1 : 0;
  }
  return n;
}

int ExteriorAtTop() {
  int n = 0;
  for (const InteriorUpgrade& r : Exterior()) n += r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule firstUpgrade = AtLeast(1);
  StreetMissions table;
  table.cases = {
      {1, FlagRule(), [] { return FlavoursUpgraded() > 0 ? 1 : 0; }, {}},
      {3, firstUpgrade, [] { return LevelAt(Appliances(), K::tableTopRow); }, {}},
      {4, firstUpgrade, [] { return LevelAt(Appliances(), K::steamerRow); }, {}},
      {6, firstUpgrade, [] { return LevelAt(Appliances(), K::blendersRow); }, {}},
      {7, counted, Count(Global::NoOfBubbleTeaServed), {}},
      {8, firstUpgrade, [] { return LevelAt(Appliances(), K::pretzelOvenRow); }, {}},
      {9, counted, FlavoursUpgraded, {}},
      {10, counted, [] { return Above(Exterior(), 0); }, {}},
      {11, counted, [] { return LevelAt(Ingredients(), K::whippedCreamRow); }, {}},
      {12, counted, [] { return LevelAt(Ingredients(), K::fruitGarnishRow); }, {}},
      {13, counted, [] { return LevelAt(Appliances(), K::blendersRow); }, {}},
      {14, counted, FlavoursAtTop, {}},
      {15, counted, [] { return LevelAt(Appliances(), K::pretzelOvenRow); }, {}},
      {16, counted, Count(Global::NoOfBubbleTeaServed), {}},
      {17, counted, [] { return LevelAt(Products(), K::pretzelRow); }, {}},
      {18, counted, Count(Global::NoOfBubbleTeaFortuneCookiesServed), {}},
      {19, counted, [] { return AtTop(Appliances()); }, {}, true},
      {20, counted, ExteriorAtTop, [] { return std::optional<int>(static_cast<int>(Exterior().size())); }},
  };
  return table;
}

}  // namespace

const StreetMissions* BubbleTeaStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
