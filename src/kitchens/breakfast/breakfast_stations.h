#pragma once
// What the breakfast diner's shared appliances make: the juice press's
// orange juice, the griddle's pancakes and the danish pastries on their stand.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "appliances/potato_wedges_manager.h"
#include "platform/component.h"
#include "shell/sound_state.h"

namespace kalvette {

class BreakfastJuiceFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_BREAKFAST_JUICE_ON}; }
};

// Kept on the stations' root, so it lives as long as the press that reads it.
class BreakfastStationRules : public platform::Component {
 public:
  BreakfastJuiceFilling juice;
};

const DessertRules& BreakfastDanishPastry();
const BatchProduct& BreakfastPancakes();

}  // namespace kalvette
