// How the shared kitchen sounds play in the barbecue street, its own effects and its yard.

#include "appliances/potato_wedges_manager.h"
#include "kitchens/barbecue/bbq_sounds.h"
#include "kitchens/barbecue/bbq_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "state/stored_cookers.h"

namespace kalvette {

namespace {
// The automatic oven, once bought and on, cooks at the automatic fryer's pace.
bool AutoOvenOn() { return Global::isAutoOvenEnabledForBBQ.Get(); }
double AutoFryerSeconds() { return PotatoWedgesManager::autoFryerCroquetteTimeTapas; }
}  // namespace

void BbqStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 4}},
      {SoundState::SFX_OVEN,
       {.cities = {city},
        .source = LoopTime::Source::kStreet,
        .when = AutoOvenOn,
        .seconds = AutoFryerSeconds,
        .chefTime = false}},
      {SoundState::SFX_OVEN, {.cities = {city}, .value = 5}},
      {SoundState::SFX_CORN_DOG_FRY, {.cities = {city}, .value = 6}},
  };
  sounds.tones = {{SoundState::SFX_OVEN, {.city = city, .volume = 0.8f}}};
  sounds.otherClips = {SoundState::SFX_MAIN_BEVERAGE_SELECT};
  sounds.oneShots = {
      {BbqSound::SFX_BBQ_ITEM_ON_PLATE, {.slot = 93}},
      {BbqSound::SFX_BBQ_LOLLIPOP_PICK, {.slot = 94}},
      {BbqSound::SFX_BBQ_LOLLIPOP_RETURN, {.slot = 95, .volume = 0.7f}},
      {BbqSound::SFX_BBQ_GRILLED_CHICKEN_ON_PLATE, {.slot = 97}},
      {BbqSound::SFX_MUG_PICK, {.slot = 99}},
      {BbqSound::SFX_MUG_RETURN, {.slot = 100}},
  };
  sounds.loops = {
      {BbqSound::SFX_BBQ_CHICKEN_GRILLING, {.slot = 92, .volume = 0.5f, .times = {{.cities = {city}, .value = 0}}}},
      {BbqSound::SFX_BEER_FILLING, {.slot = 98, .volume = 0.7f, .times = {{.cities = {city}, .value = 4}}}},
  };
  sounds.ambienceLoops = {{.id = BbqSound::SFX_BBQ_BG, .slot = 96, .volume = 0.5f}};
}

// The yard's grill crackles behind the kitchen while the service runs.
std::optional<SoundState> BbqStreet::AmbienceLoop() const { return BbqSound::SFX_BBQ_BG; }

}  // namespace kalvette
