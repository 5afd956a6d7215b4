// How the shared kitchen sounds play in the fish and chips street.

#include "kitchens/fishandchips/fishandchips_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void FishAndChipsStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 0}},
      {SoundState::SFX_CORN_DOG_FRY, {.cities = {city}, .value = 5}},
      {SoundState::SFX_FRY_BREAKFAST, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
      {SoundState::SFX_CANDYFLOSS_MAKING, {.cities = {city}, .value = 7}},
  };
}

}  // namespace kalvette
