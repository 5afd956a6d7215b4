#pragma once
// The waffle street's rules for the shared appliances: what its drink machine
// pours and which dessert its stand holds.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "platform/component.h"

namespace kalvette {

class WaffleCocoaFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  // The cocoa machine only fills; it has no espresso start.
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_CUP_FILLING}; }
};

// Kept on the machine's node, so that the rules live as long as the machine.
class WaffleStationRules : public platform::Component {
 public:
  WaffleCocoaFilling cocoa;
};

// The cupcake: product 371 on its stand, one marker under the next piece.
const DessertRules& WaffleCupcakes();

}  // namespace kalvette
