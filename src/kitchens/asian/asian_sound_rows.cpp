// How the shared kitchen sounds play in the Asian street, and its own effects.

#include "kitchens/asian/asian_sounds.h"
#include "kitchens/asian/asian_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

// Assigns all three lists, replacing whatever they held before. A slot is not a sound id:
// SFX_ASIAN_FOOD_ON_PLATE has id 90 but slot 85, while slot 90 belongs to SFX_ASIAN_PLATE_DROP.
// The six effects take slots 85 to 90, no two sharing one.
void AsianStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {{SoundState::SFX_CUP_FILLING, {.cities = {city}, .source = LoopTime::Source::kSeconds, .value = 2}}};
  sounds.oneShots = {
      {AsianSound::SFX_ASIAN_FOOD_ON_PLATE, {.slot = 85}},
      {AsianSound::SFX_ASIAN_DUMPLING_VESSEL_DROP, {.slot = 88}},
      {AsianSound::SFX_ASIAN_DUMPLING_VESSEL_PICK, {.slot = 89}},
      {AsianSound::SFX_ASIAN_PLATE_DROP, {.slot = 90}},
  };
  sounds.loops = {
      {AsianSound::SFX_ASIAN_FRY, {.slot = 86, .times = {{.cities = {city}, .source = LoopTime::Source::kTouchedRow}}}},
      {AsianSound::SFX_ASIAN_DUMPLING_BOILING, {.slot = 87, .volume = 0.1f, .times = {{.cities = {city}, .value = 5}}}},
  };
}

}  // namespace kalvette
