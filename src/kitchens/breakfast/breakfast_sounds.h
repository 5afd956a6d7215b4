#pragma once
// The breakfast street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::BreakfastSound {

inline constexpr SoundState SFX_BREAKFAST_PANCAKE{108};
inline constexpr SoundState SFX_BREAKFAST_COSTER{111};

}  // namespace kalvette::BreakfastSound
