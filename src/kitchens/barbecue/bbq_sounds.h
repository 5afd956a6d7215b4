#pragma once
// The barbecue street's own effects: its block of sound ids. The shared effects are
// in shell/sound_state.h; these numbers sit in the gaps it leaves.

#include "shell/sound_id.h"

namespace kalvette::BbqSound {

inline constexpr SoundState SFX_BBQ_CHICKEN_GRILLING{97};
inline constexpr SoundState SFX_BBQ_ITEM_ON_PLATE{98};
inline constexpr SoundState SFX_BBQ_LOLLIPOP_PICK{99};
inline constexpr SoundState SFX_BBQ_LOLLIPOP_RETURN{100};
inline constexpr SoundState SFX_BBQ_GRILL_LOOP{101};
inline constexpr SoundState SFX_BBQ_GRILLED_CHICKEN_ON_PLATE{102};
inline constexpr SoundState SFX_BBQ_BG{103};
inline constexpr SoundState SFX_BEER_FILLING{104};
inline constexpr SoundState SFX_MUG_PICK{105};
inline constexpr SoundState SFX_MUG_RETURN{106};

}  // namespace kalvette::BbqSound
