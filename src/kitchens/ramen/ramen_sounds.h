/*
 * Gives the street's effects their numbers, as typed constants that cost nothing at run time.
 * AddSounds ties each of them to a clip slot, and the noodle pans and kombucha taps hand some of
 * them back as their starting sounds. The ids run from 142 to 165 without a gap or a repeat, and a
 * repeated number would make two effects indistinguishable to the tables.
 */
#pragma once
// The ramen street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::RamenSound {

// The first of the block, and the one ResumeSound returns.
inline constexpr SoundState SFX_BROTHPOT_HEATING{142};
inline constexpr SoundState SFX_BROTHPOT_TAP{143};
inline constexpr SoundState SFX_NOODLES_TAP{144};
inline constexpr SoundState SFX_NOODLES_COOKING{145};
inline constexpr SoundState SFX_NOODLES_COOKING_COMPLETE{146};
inline constexpr SoundState SFX_NOODLES_POT_ADDING_RAMEN{147};
inline constexpr SoundState SFX_NOODLES_POT_ADDING_EGG{148};
inline constexpr SoundState SFX_NOODLES_POT_ADDING_NORI{149};
inline constexpr SoundState SFX_TAKOYAKI_ADDING_NORI{150};
inline constexpr SoundState SFX_NOODLES_POT_ADDING_KATSU{151};
inline constexpr SoundState SFX_SIDEPLATES_ADDING_KATSU{152};
inline constexpr SoundState SFX_BEVERAGE_POURING{153};
inline constexpr SoundState SFX_BEVERAGE_POURING_FINISH{154};
inline constexpr SoundState SFX_BEVERAGE_PICK_DROP{155};
inline constexpr SoundState SFX_TAKOYAKI_FRYING{156};
inline constexpr SoundState SFX_TAKOYAKI_FRYING_COMPLETE{157};
inline constexpr SoundState SFX_TAKOYAKI_PICK_DROP{158};
inline constexpr SoundState SFX_GYOZA_FRYING{159};
inline constexpr SoundState SFX_GYOZA_FRYING_COMPLETE{160};
inline constexpr SoundState SFX_GYOZA_PICK_DROP{161};
inline constexpr SoundState SFX_GYOZA_AUTOCOOKER{162};
inline constexpr SoundState SFX_ONIGIRI_ON_SIDEPLATE{163};
inline constexpr SoundState SFX_SOYSAUCE_ON_SIDEPLATE{164};
// The last of the block: 165 goes with slot 159.
inline constexpr SoundState SFX_EGGROLL_ON_SIDEPLATE{165};

}  // namespace kalvette::RamenSound
