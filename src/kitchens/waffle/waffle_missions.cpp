// The waffle street's missions: what each one looks at. Rows are named by
// their place in the balance document (the counter is appliance 3, the dome
// plates appliance 4, the waffle ingredient 0). The two serve rushes and the
// made-in-a-row check are settled when their windows close.

#include <array>
#include <climits>
#include <string_view>

#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = WaffleStreet::kCity;
using namespace mission_rows;
using K = WaffleKitchenManager;

constexpr std::array<std::string_view, 3> kSyrups = {"Chocolate Syrup", "Strawberry Syrup", "Blueberry Syrup"};
bool IsNamedSyrup(const IngredientUpgrade& row) {
  for (std::string_view name : kSyrups)
    if (row.ingredientName == name) return true;
  return false;
}

int SyrupUpgraded() {
  for (const IngredientUpgrade& row : CityIngredients<kStreet>())
    if (IsNamedSyrup(row) && row.upgradeLevel > 0) return 1;
  return 0;
}

int SyrupsAtTop() {
  int n = 0;
  for (const IngredientUpgrade& row : CityIngredients<kStreet>())
    n += IsNamedSyrup(row) && row.upgradeLevel >= row.maxUpgradeLevel;
  return n;
}

int ExteriorItemsBought() { return RowsAbove(CityExterior<kStreet>(), 0); }

int ExteriorToyUpgraded() {
  for (const InteriorUpgrade& row : CityExterior<kStreet>()) {
    if ((row.name == "basketballHoop" || row.name == "flowerPot" || row.name == "newspaperRack" ||
         row.name == "pogoStick") &&
        row.upgradeLevel > 1)
      return 1;
  }
  return 0;
}

int EveryRowAtTop() {
  return RowsAtTop(CityAppliances<kStreet>()) + RowsAtTop(CityIngredients<kStreet>()) +
         RowsAtTop(CityProducts<kStreet>());
}
int RowCount() {
  return static_cast<int>(CityAppliances<kStreet>().size() + CityIngredients<kStreet>().size() +
                          CityProducts<kStreet>().size());
}

StreetMissions Build() {
  const GoalRule strict = Strict(CountedRule());
  const GoalRule strictFlag = Strict(FlagRule());
  StreetMissions table;
  table.cases = {
      {1, strictFlag, SyrupUpgraded, {}},
      {2, strict, Count(Global::NoOfIceCreamDishesMade), {}},
      // Only the level-10 plate mission: the kitchen clears the mark once a second plate is used.
      {3, strictFlag, [] { return Global::isLevelCompleteUsingOneTableTop && Global::levelNumber == 10 ? 1 : 0; }, {}},
      {4, strict, ExteriorItemsBought,
       [] { return std::optional<int>(static_cast<int>(CityExterior<kStreet>().size())); }},
      // The counter completes at its top level; its progress counts the plate places, one more than the level.
      {5, ReachOnly(strict), [] { return LevelAt(CityAppliances<kStreet>(), K::platePlacesRow); },
       TopOf(&CityAppliances<kStreet>, K::platePlacesRow)},
      {5, AtLeast(INT_MAX, strict), [] { return LevelAt(CityAppliances<kStreet>(), K::platePlacesRow) + 1; },
       TopOf(&CityAppliances<kStreet>, K::platePlacesRow)},
      {7, strictFlag, ExteriorToyUpgraded, {}},
      {8, strict, [] { return LevelAt(CityIngredients<kStreet>(), K::waffleRow); },
       TopOf(&CityIngredients<kStreet>, K::waffleRow)},
      {9, strict, Count(Global::NoOfVanillaShakesServed), {}},
      {12, strict, [] { return LevelAt(CityAppliances<kStreet>(), K::storageRow); },
       TopOf(&CityAppliances<kStreet>, K::storageRow)},
      {13, FlagRule(), Count(Global::isAlldoomFilled), {}},
      {14, AtLeast(3, strict), SyrupsAtTop, [] { return std::optional<int>(3); }},
      {15, strict, Count(Global::NoOfCupCakesServed), {}},
      {16, strict, Count(Global::NoOfWafflesMade), {}},
      {17, strict, Count(Global::NoOfWafflesMade), {}},
      {18, strict, EveryRowAtTop, [] { return std::optional<int>(RowCount()); }},
      {19, strict, [] { return RowsAtTop(CityExterior<kStreet>()); }, {}},
  };
  return table;
}

}  // namespace

const StreetMissions* WaffleStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
