#pragma once
// The ice cream street's rules for the shared appliances: what each smoothie
// machine pours and which dessert its stand holds.

#include <array>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/drink_filling.h"
#include "platform/component.h"

namespace kalvette {

// One smoothie, poured by its own machine of the dispenser at a pull of the
// machine's lever. One glass is made at a time: the pull takes every other
// lever out of use, and a full glass keeps its own lever out of use too
// until it has been served or binned.
class SmoothieFilling : public DrinkFilling {
 public:
  SmoothieFilling(int productId, int productRow, const int* xp) : id_(productId), row_(productRow), xp_(xp) {}
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_SMOOTHI_FILLING}; }
  bool RefillsAfterServe() const override { return false; }
  // The lever springs back up, still out of use while the glass is full.
  void AfterReady(BeverageManager& machine, int slot) const override;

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

// A smoothie machine's lever, among the machine's children; none when it has none.
DispenserDetails* LeverOf(const BeverageManager& machine);
// Whether a tap on the lever may pour, and how the lever stands: pulled
// down while its machine pours, up otherwise.
void SetLever(DispenserDetails& lever, bool ready, bool pulled);

// The cake pop: product 475 on its stand, one marker under the next piece.
const DessertRules& IcecreamCakePops();

}  // namespace kalvette
