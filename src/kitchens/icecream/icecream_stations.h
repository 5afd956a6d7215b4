#pragma once
// The ice cream street's rules for the shared appliances: what each smoothie
// machine pours and which dessert its stand holds.

#include <array>

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// One smoothie, poured by its own machine of the dispenser.
class SmoothieFilling : public DrinkFilling {
 public:
  SmoothieFilling(int productId, int productRow, const int* xp) : id_(productId), row_(productRow), xp_(xp) {}
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_SMOOTHI_FILLING}; }

 private:
  int id_, row_;
  const int* xp_;
};

// Kept on the dispenser's node, so that the rules live as long as the machines.
class IcecreamStationRules : public platform::Component {
 public:
  IcecreamStationRules();
  std::array<SmoothieFilling, 3> smoothies;
};

// The cake pop: product 475 on its stand, one marker under the next piece.
const DessertRules& IcecreamCakePops();

}  // namespace kalvette
