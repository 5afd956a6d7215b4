// How the shared kitchen sounds play in the tapas street.

#include "appliances/potato_wedges_manager.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

namespace {
// AddSounds stores this function and not its result, so a later call sees the newest clipLength;
// FrescaFilling::FillSeconds rewrites that whole number of seconds outside the chef kitchen.
double FrescaFillSeconds() { return TapasKitchenManager::clipLength; }
double CroquetteFryerSeconds() { return PotatoWedgesManager::autoFryerCroquetteTimeTapas; }
}  // namespace

void TapasStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  constexpr auto kStreet = LoopTime::Source::kStreet;
  // Both lists are assigned whole, so rows already in sounds.times or sounds.tones are dropped;
  // anything more for this street has to go in here or after this call.
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .source = kStreet, .seconds = FrescaFillSeconds}},
      {SoundState::SFX_OVEN, {.cities = {city}, .source = kStreet, .seconds = CroquetteFryerSeconds}},
      {SoundState::SFX_CHICKEN_WINGS_FRYING, {.cities = {city}, .value = 11}},
  };
  sounds.tones = {
      {SoundState::SFX_OVEN, {.city = city, .volume = 0.8f}},
      {SoundState::SFX_CHICKEN_WINGS_FRYING, {.city = city, .volume = 0.8f}},
  };
}

}  // namespace kalvette
