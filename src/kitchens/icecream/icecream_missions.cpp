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

// A row as the missions see it: its level and its top level.
struct Step {
  int level = 0;
  int top = 0;
  bool Upgraded() const { return level > 0; }
  bool AtTop() const { return level >= top; }
  bool Full() const { return level > 0 && level >= top; }
};
enum class Table { appliances, ingredients, products, exterior };

// The street's rows of one table; none when the tables are not loaded.
std::vector<Step> Steps(Table table) {
  std::vector<Step> steps;
  auto take = [&steps](const auto& all, auto rows) {
    if (kStreet >= all.size()) return;
    for (const auto& r : all[kStreet].*rows) steps.push_back({r.upgradeLevel, r.maxUpgradeLevel});
  };
  switch (table) {
    case Table::appliances:
      take(UpgradeManager::applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade);
      break;
    case Table::ingredients:
      take(UpgradeManager::ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade);
      break;
    case Table::products:
      take(UpgradeManager::productUpgradePerCity, &ProductUpgradePerCity::productUpgrade);
      break;
    case Table::exterior:
      take(UpgradeManager::exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade);
      break;
  }
  return steps;
}

Step StepAt(Table table, int row) {
  const std::vector<Step> steps = Steps(table);
  return row >= 0 && row < static_cast<int>(steps.size()) ? steps[static_cast<std::size_t>(row)] : Step{};
}

// How many of the rows (all, or the ones listed) pass.
int CountOf(Table table, bool (Step::*pass)() const, std::initializer_list<int> which = {}) {
  const std::vector<Step> steps = Steps(table);
  int n = 0;
  if (which.size() == 0) {
    for (const Step& s : steps) n += (s.*pass)() ? 1 : 0;
  } else {
    for (int row : which) n += (StepAt(table, row).*pass)() ? 1 : 0;
  }
  return n;
}

template <typename K>
std::function<int()> Count(const Stored<K>& counter) {
  return [&counter] { return counter.Get(); };
}
std::function<int()> ApplianceLevel(int row) {
  return [row] { return StepAt(Table::appliances, row).level; };
}
std::function<std::optional<int>()> ApplianceTop(int row) {
  return [row]() -> std::optional<int> {
    const std::vector<Step> steps = Steps(Table::appliances);
    if (row >= static_cast<int>(steps.size())) return std::nullopt;
    return steps[static_cast<std::size_t>(row)].top;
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
      {6, counted, [] { return CountOf(Table::ingredients, &Step::Upgraded, kFlavours); }, {}},
      {7, counted, Count(Global::NoOfCandyFlossIceCreamServed), {}},
      // 8: every flavour within ten seconds, checked as its window closes.
      {9, counted, ApplianceLevel(makersRow), ApplianceTop(makersRow)},
      {10, counted, ApplianceLevel(flossMakerRow), ApplianceTop(flossMakerRow)},
      {11, counted, [] { return CountOf(Table::exterior, &Step::Upgraded); },
       []() -> std::optional<int> { return static_cast<int>(Steps(Table::exterior).size()); }},
      {12, counted, Count(Global::NoOfIceCreamsServedInIceCreamStreet), {}},
      {13,
       counted,
       [] {
         int levels = 0;
         for (int row : kFlavours) levels += StepAt(Table::ingredients, row).level;
         return levels;
       },
       {}},
      {14, counted, [] { return CountOf(Table::products, &Step::Upgraded, kSmoothies); }, {}},
      {15, counted, [] { return CountOf(Table::exterior, &Step::AtTop, {0, 3, 5, 10, 11}); }, {}},
      {16, counted, Count(Global::NoOfIceCreamSmoothiesServed), {}},
      {17, counted, Count(Global::NoOfIceCreamsServedInIceCreamStreet), {}},
      {18, counted, [] { return CountOf(Table::products, &Step::AtTop, kSmoothies); }, {}},
      // The machine at its top completes the mission whatever the document's target.
      {19,
       ReachOnly(FlagRule()),
       [] {
         const std::vector<Step> steps = Steps(Table::appliances);
         return smoothieMachineRow < static_cast<int>(steps.size()) && steps[smoothieMachineRow].AtTop() ? 1 : 0;
       },
       {}},
      {19, counted, ApplianceLevel(smoothieMachineRow), {}},
      {20, counted, [] { return StepAt(Table::exterior, 7).level; }, {}},
      // 21: three smoothies within fifteen seconds, checked as its window closes.
      {22, counted, Count(Global::NoOfIceCreamsCandyPopsServed), {}},
      {23, counted, [] { return CountOf(Table::appliances, &Step::AtTop); },
       []() -> std::optional<int> { return static_cast<int>(Steps(Table::appliances).size()); }, true},
      {24, counted, [] { return CountOf(Table::exterior, &Step::Full); }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* IcecreamStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
