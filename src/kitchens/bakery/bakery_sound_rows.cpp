// How the shared kitchen sounds play in the bakery street, and its own effects.

#include "kitchens/bakery/bakery_sounds.h"
#include "kitchens/bakery/bakery_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void BakeryStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  // In the celebrity event the machines take the event's time, whatever the chef challenge says.
  constexpr auto kEventOrRow = LoopTime::Source::kEventOrRow;
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .source = kEventOrRow, .value = 4, .chefTime = false}},
      {SoundState::SFX_OVEN, {.cities = {city}, .source = kEventOrRow, .value = 2, .chefTime = false}},
      {SoundState::SFX_WAFFLE_MAKER, {.cities = {city}, .source = kEventOrRow, .value = 3, .chefTime = false}},
  };
  sounds.oneShots = {
      {BakerySound::SFX_CREAM_ON_CAKE, {.slot = 71}},
      {BakerySound::SFX_CREAM_PICK, {.slot = 72}},
      {BakerySound::SFX_WAFFLE_CLOSE, {.slot = 76}},
  };
}

}  // namespace kalvette
