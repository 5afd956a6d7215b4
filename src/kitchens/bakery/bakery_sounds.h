#pragma once
// The bakery street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::BakerySound {

inline constexpr SoundState SFX_CREAM_ON_CAKE{75};
inline constexpr SoundState SFX_CREAM_PICK{76};
inline constexpr SoundState SFX_WAFFLE_CLOSE{78};

}  // namespace kalvette::BakerySound
