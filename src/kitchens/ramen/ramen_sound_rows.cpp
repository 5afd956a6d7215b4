// The ramen street's own effects: the broth pot, noodles, takoyaki, gyoza
// and the side plates.

#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_street.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"

namespace kalvette {

// Fills the street's four tables by assignment, so whatever those fields of the passed object held
// before is replaced, not added to. Across the one-shots, loops and fixed effect, slots 136 to 159
// are each used once, and every slot is its sound id less six: SFX_BROTHPOT_TAP is 143 and takes
// slot 137. Each waitSlot is the effect's own slot less one, so moving a clip means changing both
// numbers.
void RamenStreet::AddSounds(StreetSounds& sounds) const {
  const int city = City();
  // A shared effect, so only its time for this city is given here and no slot.
  sounds.times = {{SoundState::SFX_FRY_SANDWICH, {.cities = {city}, .value = 6}}};
  // Most last as long as the clip before theirs in the table.
  sounds.oneShots = {
      {RamenSound::SFX_BROTHPOT_TAP, {.slot = 137, .waitSlot = 136}},
      {RamenSound::SFX_NOODLES_TAP, {.slot = 138, .waitSlot = 137}},
      {RamenSound::SFX_NOODLES_COOKING_COMPLETE, {.slot = 140, .waitSlot = 139}},
      {RamenSound::SFX_NOODLES_POT_ADDING_RAMEN, {.slot = 141, .waitSlot = 140}},
      {RamenSound::SFX_NOODLES_POT_ADDING_EGG, {.slot = 142, .waitSlot = 141}},
      {RamenSound::SFX_NOODLES_POT_ADDING_NORI, {.slot = 143, .waitSlot = 142}},
      {RamenSound::SFX_TAKOYAKI_ADDING_NORI, {.slot = 144, .waitSlot = 143}},
      {RamenSound::SFX_NOODLES_POT_ADDING_KATSU, {.slot = 145, .waitSlot = 144}},
      {RamenSound::SFX_SIDEPLATES_ADDING_KATSU, {.slot = 146, .waitSlot = 145}},
      {RamenSound::SFX_BEVERAGE_POURING_FINISH, {.slot = 148, .waitSlot = 147}},
      {RamenSound::SFX_BEVERAGE_PICK_DROP, {.slot = 149, .waitSlot = 148}},
      {RamenSound::SFX_TAKOYAKI_FRYING_COMPLETE, {.slot = 151, .waitSlot = 150}},
      {RamenSound::SFX_TAKOYAKI_PICK_DROP, {.slot = 152, .waitSlot = 151}},
      {RamenSound::SFX_GYOZA_FRYING_COMPLETE, {.slot = 154, .waitSlot = 153}},
      {RamenSound::SFX_GYOZA_PICK_DROP, {.slot = 155, .waitSlot = 154}},
      {RamenSound::SFX_GYOZA_AUTOCOOKER, {.slot = 156, .waitSlot = 155}},
      {RamenSound::SFX_ONIGIRI_ON_SIDEPLATE, {.slot = 157, .waitSlot = 156}},
      {RamenSound::SFX_SOYSAUCE_ON_SIDEPLATE, {.slot = 158, .waitSlot = 157}},
      {RamenSound::SFX_EGGROLL_ON_SIDEPLATE, {.slot = 159, .waitSlot = 158}},
  };
  // These times are fixed figures, while the noodle pans and kombucha taps take their seconds from
  // group_pans::StationSeconds; changing one does not change the other.
  sounds.loops = {
      {RamenSound::SFX_NOODLES_COOKING, {.slot = 139, .volume = 0.7f, .times = {{.cities = {city}, .value = 0}}}},
      {RamenSound::SFX_BEVERAGE_POURING, {.slot = 147, .volume = 0.7f, .times = {{.cities = {city}, .value = 4}}}},
      {RamenSound::SFX_TAKOYAKI_FRYING, {.slot = 150, .volume = 0.7f, .times = {{.cities = {city}, .value = 6}}}},
      {RamenSound::SFX_GYOZA_FRYING, {.slot = 153, .volume = 0.7f, .times = {{.cities = {city}, .value = 5}}}},
  };
  // The broth pot simmers on the ambience source.
  sounds.fixed = {{RamenSound::SFX_BROTHPOT_HEATING, EffectKind::kAmbient, 136, 0.5f}};
}

// The returned optional is never empty. It names the same id that AddSounds lists in its fixed
// table, so the two must change together.
std::optional<SoundState> RamenStreet::ResumeSound() const { return RamenSound::SFX_BROTHPOT_HEATING; }

}  // namespace kalvette
