// How the shared kitchen sounds play in the breakfast street, and its own effects.

#include "kitchens/breakfast/breakfast_sounds.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void BreakfastStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_BREAKFAST_JUICE_ON, {.cities = {city}, .value = 0}},
      {SoundState::SFX_FRY_BREAKFAST, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
  };
  sounds.oneShots = {{BreakfastSound::SFX_BREAKFAST_COSTER, {.slot = 106}}};
  sounds.loops = {{BreakfastSound::SFX_BREAKFAST_PANCAKE, {.slot = 110, .times = {{.cities = {city}, .value = 6}}}}};
}

}  // namespace kalvette
