#pragma once
// What the noodle house's shared appliances make: the pots' green tea, the
// steamer's dumplings and the pudding on its stand.

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "appliances/row_drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// The pots' green tea.
DrinkRow AsianTeaRow();

// Kept on the stations' root, so it lives as long as the pots that read it.
class AsianStationRules : public platform::Component {
 public:
  RowDrinkFilling tea{AsianTeaRow()};
};

const DessertRules& AsianPudding();
const BatchProduct& AsianDumplings();

}  // namespace kalvette
