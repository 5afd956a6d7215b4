// How the shared kitchen sounds play in the ice cream street.

#include "kitchens/icecream/icecream_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "state/stored_cookers.h"

namespace kalvette {

namespace {
bool AutoCookerOn() { return Global::isAutoCookerEnabledForIceCream.Get(); }
}  // namespace

void IcecreamStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  // The automatic candyfloss maker spins for three seconds, chef challenge or not.
  sounds.times = {
      {SoundState::SFX_CANDYFLOSS_MAKING,
       {.cities = {city}, .source = LoopTime::Source::kSeconds, .value = 3, .when = AutoCookerOn, .chefTime = false}},
      {SoundState::SFX_CANDYFLOSS_MAKING, {.cities = {city}, .value = 1}},
  };
}

}  // namespace kalvette
