// How the shared kitchen sounds play in the sandwich street, and its own effects.

#include "kitchens/sandwich/sandwich_sounds.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void SandwichStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 0}},
      {SoundState::SFX_BOILING, {.cities = {city}, .value = 3}},
      {SoundState::SFX_FRY_SANDWICH, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
  };
  sounds.otherClips = {SoundState::SFX_MAIN_BEVERAGE_SELECT};
  sounds.oneShots = {
      {SandwichSound::SFX_TOPPING_ON_SANDWICH, {.slot = 83}},
      {SandwichSound::SFX_BREAD_ON_PLATE, {.slot = 80}},
  };
  // The drinks machine fills for ten seconds wherever it stands.
  sounds.loops = {
      {SandwichSound::SFX_SANDWICH_BEVERAGE_FILLING,
       {.slot = 9, .times = {{.source = LoopTime::Source::kSeconds, .value = 10}}}},
  };
}

}  // namespace kalvette
