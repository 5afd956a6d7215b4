// How the shared kitchen sounds play in the bubble tea street.

#include "kitchens/bubbletea/bubbletea_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void BubbleTeaStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_WAFFLE_MAKER, {.cities = {city}, .value = 0}},
      {SoundState::SFX_BREAKFAST_JUICE_ON, {.cities = {city}, .value = 0}},
      {SoundState::SFX_WAFFLE_COOK, {.cities = {city}, .value = 4}},
      {SoundState::SFX_CANDYFLOSS_MAKING, {.cities = {city}, .value = 4}},
  };
}

}  // namespace kalvette
