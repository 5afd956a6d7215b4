// How the shared kitchen sounds play in the space street, which keeps the seasonal music quiet.

#include "kitchens/space/space_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void SpaceStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  // The kitchen shares the Tex-Mex street's fryer and grill.
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 2}},
      {SoundState::SFX_FRY_MEX, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
      {SoundState::SFX_GRILL_CORN, {.cities = {city}, .value = 7}},
  };
  sounds.quietsSeasonalMusic = true;
}

}  // namespace kalvette
