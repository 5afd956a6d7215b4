// How the shared kitchen sounds play in the waffle street, and the clips of
// its own they play there: the iron's heavy lid and its baking batter, a
// waffle or a scoop lifted and a stack set down, the syrup bottles and their
// pour, and the fruit picked from its trays.

#include "kitchens/waffle/waffle_sounds.h"
#include "kitchens/waffle/waffle_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

namespace {

// The parlour's own clips, in its slots past the shared table.
constexpr int kLidClose = 220;     // the iron's lid swung shut
constexpr int kBatterBake = 221;   // batter baking in the shut iron (loop)
constexpr int kLift = 222;         // a waffle or a scoop lifted
constexpr int kStackDown = 223;    // a stack set down on the board or a plate
constexpr int kSyrupBottle = 224;  // a syrup bottle taken up or set back
constexpr int kSyrupPour = 225;    // syrup squeezed over the stack
constexpr int kFruitPick = 226;    // fruit picked from its tray

}  // namespace

void WaffleStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  sounds.times = {
      {SoundState::SFX_CUP_FILLING, {.cities = {city}, .value = 0}},
      {SoundState::SFX_WAFFLE_COOK, {.cities = {city}, .value = 1}},
  };
  sounds.clips = {
      {kLidClose, "waffle_lid_close"},   {kBatterBake, "waffle_batter_bake"},   {kLift, "waffle_lift"},
      {kStackDown, "waffle_stack_down"}, {kSyrupBottle, "waffle_syrup_bottle"}, {kSyrupPour, "waffle_syrup_pour"},
      {kFruitPick, "waffle_fruit_pick"}};
  sounds.ownClipsFor = {
      {WaffleSound::SFX_WAFFLE_CLOSE, kLidClose},    {SoundState::SFX_WAFFLE_COOK, kBatterBake},
      {SoundState::SFX_PICK_WAFFLE_ICECREAM, kLift}, {SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE, kStackDown},
      {SoundState::SFX_SYRUP_PICK, kSyrupBottle},    {SoundState::SFX_SYRUP_ON_WAFFLE_ICECREAM, kSyrupPour},
      {SoundState::SFX_TOPPING_PICK, kFruitPick},
  };
}

}  // namespace kalvette
