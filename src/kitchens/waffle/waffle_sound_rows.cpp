// How the shared kitchen sounds play in the waffle street. The lid of its
// iron claps with the shared lid effect (78).

#include "kitchens/waffle/waffle_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void WaffleStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 0}},
      {SoundState::SFX_WAFFLE_COOK, {.cities = {city}, .value = 1}},
  };
}

}  // namespace kalvette
