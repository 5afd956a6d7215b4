#pragma once
// The sandwich street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::SandwichSound {

inline constexpr SoundState SFX_SANDWICH_BEVERAGE_FILLING{85};
inline constexpr SoundState SFX_TOPPING_ON_SANDWICH{86};
inline constexpr SoundState SFX_BREAD_ON_PLATE{87};
// The soup pot's lid clapped shut over a batch: the bakery's lid clap, heard in every street.
inline constexpr SoundState SFX_WAFFLE_CLOSE{78};

}  // namespace kalvette::SandwichSound
