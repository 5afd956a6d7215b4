// How the shared kitchen sounds play in the pizza street.

#include "kitchens/pizza/pizza_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

void PizzaStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 2}},
      {SoundState::SFX_OVEN, {.cities = {city}, .value = 3}},
      {SoundState::SFX_CHICKEN_WINGS_FRYING, {.cities = {city}, .value = 1}},
  };
}

}  // namespace kalvette
