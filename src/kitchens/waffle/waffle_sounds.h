#pragma once
// The effects the waffle street plays by id that the shared table does not
// name: the iron's lid, the effect every street's waffle lid plays; in this
// street it plays the parlour's own clip (waffle_sound_rows.cpp).

#include "shell/sound_id.h"

namespace kalvette::WaffleSound {

inline constexpr SoundState SFX_WAFFLE_CLOSE{78};

}  // namespace kalvette::WaffleSound
