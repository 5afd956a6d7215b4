// How the shared kitchen sounds play in the alpine street.

#include "kitchens/alpine/alpine_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "state/stored_cookers.h"

namespace kalvette {

namespace {
// Handed to the pouring row as a function, so the stored setting is read when the condition is
// tested, not when the table is filled.
bool AutoCookerOn() { return Global::isAutoCookerEnabledForAlpine.Get(); }
}  // namespace

void AlpineStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  // Assigning replaces any rows already in the list. Pouring has two rows: 3 seconds under
  // AutoCookerOn, and a value of 1 with no condition and chefTime off.
  sounds.times = {
      {SoundState::SFX_OVEN, {.cities = {city}, .value = 4}},
      {SoundState::SFX_CORN_DOG_FRY, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
      {SoundState::SFX_FRY_BREAKFAST, {.cities = {city}, .source = LoopTime::Source::kTouchedRow}},
      {SoundState::SFX_ICECREAM_POURING,
       {.cities = {city}, .source = LoopTime::Source::kSeconds, .value = 3, .when = AutoCookerOn}},
      {SoundState::SFX_ICECREAM_POURING, {.cities = {city}, .value = 1, .chefTime = false}},
  };
}

}  // namespace kalvette
