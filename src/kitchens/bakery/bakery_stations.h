#pragma once
// The bakery's rules for the shared appliances: what its hot chocolate
// machine pours and which dessert its stand holds.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "platform/component.h"

namespace kalvette {

class BakeryCocoaFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
};

// Kept on the machine's node, so that the rules live as long as the machine.
class BakeryStationRules : public platform::Component {
 public:
  BakeryCocoaFilling cocoa;
};

// The donut: product 132 on its stand, one marker under the next piece.
const DessertRules& BakeryDonuts();

}  // namespace kalvette
