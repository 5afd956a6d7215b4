// The bubble tea street's missions: what each one looks at. Rows are named
// by their place in the balance document (the counter is appliance 2, the
// steamer appliance 3, the pretzel oven appliance 4). The steady hand and the
// tea rush are settled by their own checks when the steamer makes its third
// portion in one press and when the rush's window closes.

#include <array>
#include <string_view>

#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "missions/mission_rows.h"
#include "missions/mission_table.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

constexpr std::size_t kStreet = BubbleTeaStreet::kCity;
using namespace mission_rows;
using K = BubbleTeaKitchenManager;

// The flavour rows the flavour missions count: every tea flavour, not the
// cream or the garnish.
constexpr std::array<int, 6> kFlavourRows = {K::limeMatchaRow,          K::taroLavenderRow,
                                             K::coconutVanillaRow,      K::mangoPassionFruitRow,
                                             K::blueberryBlackberryRow, K::strawberryRaspberryRow};

int FlavoursUpgraded() {
  int n = 0;
  for (int row : kFlavourRows) n += LevelAt(CityIngredients<kStreet>(), row) > 0 ? 1 : 0;
  return n;
}

int FlavoursAtTop() {
  int n = 0;
  for (int row : kFlavourRows) {
    const IngredientUpgrade* r = RowAt(CityIngredients<kStreet>(), row);
    n += r && r->upgradeLevel >= r->maxUpgradeLevel ? 1 : 0;
  }
  return n;
}

int ExteriorAtTop() {
  int n = 0;
  for (const InteriorUpgrade& r : CityExterior<kStreet>())
    n += r.upgradeLevel > 0 && r.upgradeLevel >= r.maxUpgradeLevel ? 1 : 0;
  return n;
}

StreetMissions Build() {
  const GoalRule counted = CountedRule();
  const GoalRule firstUpgrade = AtLeast(1);
  StreetMissions table;
  table.cases = {
      {1, FlagRule(), [] { return FlavoursUpgraded() > 0 ? 1 : 0; }, {}},
      {3, firstUpgrade, [] { return LevelAt(CityAppliances<kStreet>(), K::tableTopRow); }, {}},
      {4, firstUpgrade, [] { return LevelAt(CityAppliances<kStreet>(), K::steamerRow); }, {}},
      {6, firstUpgrade, [] { return LevelAt(CityAppliances<kStreet>(), K::blendersRow); }, {}},
      {7, counted, Count(Global::NoOfBubbleTeaServed), {}},
      {8, firstUpgrade, [] { return LevelAt(CityAppliances<kStreet>(), K::pretzelOvenRow); }, {}},
      {9, counted, FlavoursUpgraded, {}},
      {10, counted, [] { return RowsAbove(CityExterior<kStreet>(), 0); }, {}},
      {11, counted, [] { return LevelAt(CityIngredients<kStreet>(), K::whippedCreamRow); }, {}},
      {12, counted, [] { return LevelAt(CityIngredients<kStreet>(), K::fruitGarnishRow); }, {}},
      {13, counted, [] { return LevelAt(CityAppliances<kStreet>(), K::blendersRow); }, {}},
      {14, counted, FlavoursAtTop, {}},
      {15, counted, [] { return LevelAt(CityAppliances<kStreet>(), K::pretzelOvenRow); }, {}},
      {16, counted, Count(Global::NoOfBubbleTeaServed), {}},
      {17, counted, [] { return LevelAt(CityProducts<kStreet>(), K::pretzelRow); }, {}},
      {18, counted, Count(Global::NoOfBubbleTeaFortuneCookiesServed), {}},
      {19, counted, [] { return RowsAtTop(CityAppliances<kStreet>()); }, {}, true},
      {20, counted, ExteriorAtTop, [] { return std::optional<int>(static_cast<int>(CityExterior<kStreet>().size())); }},
  };
  return table;
}

}  // namespace

const StreetMissions* BubbleTeaStreet::Missions() const {
  static const StreetMissions table = Build();
  return &table;
}

}  // namespace kalvette
