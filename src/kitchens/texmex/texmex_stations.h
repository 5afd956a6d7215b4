#pragma once
// What the Tex-Mex street's shared appliances make: the blender's smoothie
// and the churros on their tray.

#include "appliances/dessert_stand.h"
#include "appliances/row_drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// The blenders' smoothie.
DrinkRow TexMexSmoothieRow();

// Kept on the stations' root, so it lives as long as the blender that reads it.
class TexMexStationRules : public platform::Component {
 public:
  RowDrinkFilling smoothie{TexMexSmoothieRow()};
};

const DessertRules& TexMexChurros();

}  // namespace kalvette
