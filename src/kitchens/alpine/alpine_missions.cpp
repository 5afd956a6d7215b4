// The Alpine street's missions: what each one looks at. Upgrade rows are
// named by their place in the balance document (see alpine_rows.h). The
// perfect-run mission is checked at a level's result and the two rushes
// (potato skins, customers) when their windows close, so they have no row
// here; the missions past the list have no condition at all.

#include <optional>
#include <vector>

#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

using namespace alpine;
namespace rows = mission_rows;
using rows::Count;
using rows::Holds;

// The big decorations: the wood pile, the sled, the alphorn and the skis.
constexpr int kBigDecorations[] = {2, 7, 10, 11};

std::function<int()> ApplianceLevel(int row) { return rows::ApplianceLevel(kCity, row); }

std::optional<int> MaxOfAppliance(int row) {
  const auto* list = rows::Appliances(kCity);
  if (!list || row >= static_cast<int>(list->size())) return std::nullopt;
  return (*list)[static_cast<std::size_t>(row)].maxUpgradeLevel;
}

int ExteriorsUpgraded() { return rows::RowsUpgraded(rows::Exterior(kCity)); }

int ExteriorsAtTop() {
  int n = 0;
  if (const auto* items = rows::Exterior(kCity))
    for (const InteriorUpgrade& r : *items) n += r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

int BigDecorationsAtTop() {
  const auto* items = rows::Exterior(kCity);
  int n = 0;
  if (!items) return 0;
  for (int i : kBigDecorations) {
    if (i >= static_cast<int>(items->size())) continue;
    const InteriorUpgrade& r = (*items)[static_cast<std::size_t>(i)];
    n += r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  }
  return n;
}

int KitchenRowsAtTop() {
  return rows::RowsAtTop(rows::Appliances(kCity)) + rows::RowsAtTop(rows::Ingredients(kCity)) +
         rows::RowsAtTop(rows::Products(kCity));
}

// Of the street's first levels, as many as the mission's target, those won
// with three stars; a star beyond them counts for nothing.
std::function<int()> ThreeStarLevels(int mission) {
  return [mission] {
    const auto* m = NewMissionManager::Find(kCity, mission - 1);  // by index, from 0
    if (!m) return 0;
    const int levels = Global::totalLevelsPerCity[kCity];
    const int first = kCity * levels;
    int n = 0;
    for (int i = 0; i < std::min(m->targetProgress, levels); ++i) {
      const auto at = static_cast<std::size_t>(first + i);
      n += at < Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[at] > 2 ? 1 : 0;
    }
    return n;
  };
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule strict = Strict(CountedRule());
  const GoalRule reach = ReachOnly(CountedRule());
  StreetMissions table;
  table.cases = {
      {1, strict, Count(Global::NoOfPotSServed), {}},
      {2, reach, ApplianceLevel(kBratwurstPans), {}},
      {3, reach, ApplianceLevel(kPotatoOven), {}},
      {4, reach, ApplianceLevel(kSlabs), {}},
      {5, reach, ApplianceLevel(kRostiPans), {}},
      {6, counted, ExteriorsUpgraded, [] { return rows::ExteriorItems(kCity); }},
      {8, strict, BigDecorationsAtTop, {}},
      {9, Strict(FlagRule()), Holds(Global::isCollectTipFromEveryCustomerInAlpine), {}},
      {10, strict, ApplianceLevel(kPotatoOven), [] { return MaxOfAppliance(kPotatoOven); }},
      {12, strict, ApplianceLevel(kBratwurstPans), [] { return MaxOfAppliance(kBratwurstPans); }},
      {13, strict, ApplianceLevel(kRostiPans), [] { return MaxOfAppliance(kRostiPans); }},
      {14, strict, ThreeStarLevels(14), {}},
      {15, strict, Count(Global::NoOfBlackForestCakeServed), {}},
      {17, strict, ExteriorsAtTop, [] { return rows::ExteriorItems(kCity); }},
      {18, strict, KitchenRowsAtTop, {}},
      {19, strict, ThreeStarLevels(19), {}},
  };
  return table;
}

}  // namespace

const StreetMissions* AlpineStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
