// How the shared kitchen sounds play in the pasta street.

#include "kitchens/pasta/pasta_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void PastaStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 2, .demoAtMax = true}},
      {SoundState::SFX_BOILING, {.cities = {city}, .value = 1, .demoAtMax = true}},
      {SoundState::SFX_OVEN, {.cities = {city}, .value = 3}},
  };
}

}  // namespace kalvette
