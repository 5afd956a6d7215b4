#pragma once
// What the space street's shared appliances make: the neutron zing from its
// machine, the kabab batch on the grill and the tessaract churros on their
// stand.

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "appliances/row_drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// The machines' neutron zing.
DrinkRow SpaceZingRow();

// Kept on the stations' root, so it lives as long as the machine that reads it.
class SpaceStationRules : public platform::Component {
 public:
  RowDrinkFilling zing{SpaceZingRow()};
};

const DessertRules& SpaceChurros();
const BatchProduct& SpaceKababBatch();

}  // namespace kalvette
