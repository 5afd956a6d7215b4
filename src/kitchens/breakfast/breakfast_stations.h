#pragma once
// What the breakfast diner's shared appliances make: the juice press's
// orange juice, the griddle's pancakes and the danish pastries on their stand.

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "appliances/row_drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// The press's orange juice.
DrinkRow BreakfastJuiceRow();

// Kept on the stations' root, so it lives as long as the press that reads it.
class BreakfastStationRules : public platform::Component {
 public:
  RowDrinkFilling juice{BreakfastJuiceRow()};
};

const DessertRules& BreakfastDanishPastry();
const BatchProduct& BreakfastPancakes();

}  // namespace kalvette
