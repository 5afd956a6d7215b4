// The taco street's own effects: shells, the rice maker, chips, empanadas,
// the dips and the automatic cookers.

#include "kitchens/taco/taco_sounds.h"
#include "kitchens/taco/taco_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// The stand's own clips, in its slots past the shared table.
constexpr int kShellFry = 210;     // a shell crisping in its maker (loop)
constexpr int kShellCrunch = 211;  // a crisp shell picked up or laid down
constexpr int kTortillaPat = 212;  // a soft tortilla handled
constexpr int kDipDollop = 213;    // guacamole, salsa or beans spooned on
constexpr int kChipsTumble = 214;  // chips out of the fryer

bool RiceCookerLessonShowing() {
  const OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == TapOnRiceCookerToStartCooking;
}

}  // namespace

void TacoStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CORN_DOG_FRY, {.cities = {city}, .value = 0}},
      {SoundState::SFX_WAFFLE_COOK, {.cities = {city}, .value = 5}},
  };
  sounds.tones = {
      {SoundState::SFX_CORN_DOG_FRY, {.city = city, .volume = 0.4f, .pitch = 1.6f}},
      {SoundState::SFX_WAFFLE_COOK, {.city = city, .volume = 0.5f, .pitch = 1.6f}},
  };
  sounds.clips = {{kShellFry, "taco_shell_fry"},
                  {kShellCrunch, "taco_shell_crunch"},
                  {kTortillaPat, "taco_tortilla_pat"},
                  {kDipDollop, "taco_dip_dollop"},
                  {kChipsTumble, "taco_chips_tumble"}};
  // Most of the shared ones last as long as the clip before theirs in the table.
  sounds.oneShots = {
      {TacoSound::SFX_PLAINTORILLA_TACO_PICK, {.slot = kTortillaPat, .volume = 0.7f}},
      {TacoSound::SFX_PLAINTORILLA_TACO_DROP, {.slot = kTortillaPat}},
      {TacoSound::SFX_HARD_SHELL_TACO_PICK, {.slot = kShellCrunch, .volume = 0.8f}},
      {TacoSound::SFX_HARD_SHELL_TACO_DROP, {.slot = kShellCrunch}},
      {TacoSound::SFX_BOWL_SHELL_TACO_PICK, {.slot = kShellCrunch, .volume = 0.8f}},
      {TacoSound::SFX_BOWL_SHELL_TACO_DROP, {.slot = kShellCrunch}},
      {TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING_COMPLETE, {.slot = 7, .waitSlot = 6}},
      {TacoSound::SFX_MEXICAN_RICE_TACO_DROP, {.slot = 9, .waitSlot = 8}},
      {TacoSound::SFX_TORTILA_CHIPS_MAKER_TACO_COMPLETE, {.slot = kChipsTumble}},
      {TacoSound::SFX_EMPANANDA_OVEN_TACO_PICK, {.slot = 30, .waitSlot = 29}},
      {TacoSound::SFX_GLUCOMOLE_TACO_PICK, {.slot = 30, .waitSlot = 29}},
      {TacoSound::SFX_GLUCOMOLE_TACO_DROP, {.slot = kDipDollop}},
      {TacoSound::SFX_SALSA_TACO_PICK, {.slot = 30, .waitSlot = 29}},
      {TacoSound::SFX_SALSA_TACO_DROP, {.slot = kDipDollop}},
      {TacoSound::SFX_REFRIED_BEANS_TACO_PICK, {.slot = 30, .waitSlot = 29}},
      {TacoSound::SFX_REFRIED_BEANS_TACO_DROP, {.slot = kDipDollop, .volume = 0.9f}},
      {TacoSound::SFX_CHEESE_TACO_TAP, {.slot = 52, .waitSlot = 51}},
      {TacoSound::SFX_CHEESE_TACO_PICK, {.slot = 14, .waitSlot = 13}},
      {TacoSound::SFX_CHEESE_TACO_DROP, {.slot = 20, .waitSlot = 19}},
      {TacoSound::SFX_AUTOCOOKER_TACO_START, {.slot = 65}},
      {TacoSound::SFX_NEGATIVECOOKER_TACO,
       {.slot = 30, .waitSlot = 29, .cityTone = CityTone{.city = city, .volume = 0.7f, .pitch = 1.9f}}},
  };
  // While the rice maker's lesson shows, its loop is a short one in any street.
  sounds.loops = {
      {TacoSound::SFX_HARD_SHELL_TACOMAKER_COOKING,
       {.slot = kShellFry,
        .tones = {{.city = city, .volume = 0.6f, .pitch = 1}},
        .times = {{.cities = {city}, .value = 0}},
        .recordsHost = true}},
      {TacoSound::SFX_MEXICAN_RICEMAKER_TACO_COOKING,
       {.slot = 18,
        .times =
            {{.source = LoopTime::Source::kSeconds, .value = 0.5f, .when = RiceCookerLessonShowing, .chefTime = false},
             {.cities = {city}, .value = 6}}}},
      {TacoSound::SFX_TORTILA_CHIPS_MAKER_TACO_COOKING,
       {.slot = 18,
        .tones = {{.city = city, .volume = 0.5f, .pitch = 1.3f}},
        .times = {{.cities = {city}, .value = 1}}}},
      {TacoSound::SFX_EMPANANDA_OVEN_TACO_COOKING, {.slot = 18, .times = {{.cities = {city}, .value = 7}}}},
  };
}

}  // namespace kalvette
