#pragma once
// The Asian street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::AsianSound {

inline constexpr SoundState SFX_ASIAN_FOOD_ON_PLATE{90};
inline constexpr SoundState SFX_ASIAN_FRY{91};
inline constexpr SoundState SFX_ASIAN_DUMPLING_BOILING{92};
inline constexpr SoundState SFX_ASIAN_DUMPLING_VESSEL_DROP{93};
inline constexpr SoundState SFX_ASIAN_DUMPLING_VESSEL_PICK{94};
inline constexpr SoundState SFX_ASIAN_PLATE_DROP{96};
// The steamer's lid clapped shut over a batch: the bakery's lid clap, heard in every street.
inline constexpr SoundState SFX_WAFFLE_CLOSE{78};

}  // namespace kalvette::AsianSound
