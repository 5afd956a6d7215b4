// How the shared kitchen sounds play in the Tex-Mex street.

#include "kitchens/texmex/texmex_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void TexMexStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 2}},
      {SoundState::SFX_FRY_MEX, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
      {SoundState::SFX_GRILL_CORN, {.cities = {city}, .value = 7}},
  };
}

}  // namespace kalvette
