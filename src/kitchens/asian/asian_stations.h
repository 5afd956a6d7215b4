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

// The pots' tea: a full glass steams, and its pot with it. The pots' level
// says where their spouts pour and how far the tea falls.
class AsianTeaFilling : public RowDrinkFilling {
 public:
  using RowDrinkFilling::RowDrinkFilling;
  void AfterReady(BeverageManager& machine, int slot) const override;
  int StreamSpot() const override;
  float StreamLifetime() const override;
};

// Kept on the stations' root, so it lives as long as the pots that read it.
class AsianStationRules : public platform::Component {
 public:
  AsianTeaFilling tea{AsianTeaRow()};
};

const DessertRules& AsianPudding();
const BatchProduct& AsianDumplings();

}  // namespace kalvette
