// The ice cream street's missions: what each one looks at. Rows are named by
// their place in the balance document. The all-flavours and smoothie rushes
// are checked when their windows close.

#include <optional>

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "missions/mission_table.h"
#include "startup/upgrade_manager.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = 9;
using namespace icecream;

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
const Row* At(const std::vector<Row>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}
template <typename Row>
int LevelAt(const std::vector<Row>& rows, int row) {
  const Row* r = At(rows, row);
  return r ? r->upgradeLevel : 0;
}
template <typename Row>
bool AtTop(const Row& r) {
  return r.upgradeLevel >= r.maxUpgradeLevel;
}
template <typename Row, typename Pick>
int CountOf(const std::vector<Row>& rows, std::initializer_list<int> which, Pick pick) {
  int n = 0;
  for (int row : which)
    if (const Row* r = At(rows, row); r && pick(*r)) ++n;
  return n;
}
template <typename Row, typename Pick>
int CountAll(const std::vector<Row>& rows, Pick pick) {
  int n = 0;
  for (const Row& r : rows) n += pick(r) ? 1 : 0;
  return n;
}
constexpr auto kUpgraded = [](const auto& r) { return r.upgradeLevel > 0; };
constexpr auto kFull = [](const auto& r) { return r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel; };

template <typename K>
std::function<int()> Count(const Stored<K>& counter) {
  return [&counter] { return counter.Get(); };
}
std::function<int()> ApplianceLevel(int row) {
  return [row] { return LevelAt(Appliances(), row); };
}
std::function<std::optional<int>()> ApplianceTop(int row) {
  return [row]() -> std::optional<int> {
    const ApplianceUpgrade* r = At(Appliances(), row);
    return r ? std::optional<int>(r->maxUpgradeLevel) : std::nullopt;
  };
}

constexpr std::initializer_list<int> kFlavours = {lavenderRow, raspberryRow, caramelRow, matchaRow};
constexpr std::initializer_list<int> kSmoothies = {spearmintRow, roseRow, forestBerryRow};

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  // Completes at the target and shows nothing before.
  const GoalRule reached = ReachOnly(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, reached, Count(Global::NoOfCandyFlossIceCreamServed), {}},
      {2, reached, ApplianceLevel(makersRow), {}},
      {3, counted, Count(Global::NoOfIceCreamSmoothiesServed), {}},
      {4, reached, ApplianceLevel(flossMakerRow), {}},
      {5, reached, Count(Global::NoOfIceCreamsSmoothieInTheRecycleBin), {}},
      {6, counted, [] { return CountOf(Ingredients(), kFlavours, kUpgraded); }, {}},
      {7, counted, Count(Global::NoOfCandyFlossIceCreamServed), {}},
      // 8: every flavour within ten seconds, checked as its window closes.
      {9, counted, ApplianceLevel(makersRow), ApplianceTop(makersRow)},
      {10, counted, ApplianceLevel(flossMakerRow), ApplianceTop(flossMakerRow)},
      {11, counted, [] { return CountAll(Exterior(), kUpgraded); },
       []() -> std::optional<int> { return static_cast<int>(Exterior().size()); }},
      {12, counted, Count(Global::NoOfIceCreamsServedInIceCreamStreet), {}},
      {13,
       counted,
       [] {
         int levels = 0;
         for (int row : kFlavours) levels += LevelAt(Ingredients(), row);
         return levels;
       },
       {}},
      {14, counted, [] { return CountOf(Products(), kSmoothies, kUpgraded); }, {}},
      {15, counted, [] { return CountOf(Exterior(), {0, 3, 5, 10, 11}, [](const auto& r) { return AtTop(r); }); }, {}},
      {16, counted, Count(Global::NoOfIceCreamSmoothiesServed), {}},
      {17, counted, Count(Global::NoOfIceCreamsServedInIceCreamStreet), {}},
      {18, counted, [] { return CountOf(Products(), kSmoothies, [](const auto& r) { return AtTop(r); }); }, {}},
      // The machine at its top completes the mission whatever the document's target.
      {19,
       ReachOnly(FlagRule()),
       [] {
         const ApplianceUpgrade* r = At(Appliances(), smoothieMachineRow);
         return r && AtTop(*r) ? 1 : 0;
       },
       {}},
      {19, counted, ApplianceLevel(smoothieMachineRow), {}},
      {20, counted, [] { return LevelAt(Exterior(), 7); }, {}},
      // 21: three smoothies within fifteen seconds, checked as its window closes.
      {22, counted, Count(Global::NoOfIceCreamsCandyPopsServed), {}},
      {23, counted, [] { return CountAll(Appliances(), [](const auto& r) { return AtTop(r); }); },
       []() -> std::optional<int> { return static_cast<int>(Appliances().size()); }, true},
      {24, counted, [] { return CountAll(Exterior(), kFull); }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* IcecreamStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
