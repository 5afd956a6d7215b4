#pragma once
// What the Tex-Mex street's shared appliances make: the blender's smoothie
// and the churros on their tray.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "platform/component.h"
#include "shell/sound_state.h"

namespace kalvette {

class TexMexSmoothieFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return {SoundState::SFX_CUP_FILLING}; }
};

// Kept on the stations' root, so it lives as long as the blender that reads it.
class TexMexStationRules : public platform::Component {
 public:
  TexMexSmoothieFilling smoothie;
};

const DessertRules& TexMexChurros();

}  // namespace kalvette
