#pragma once
// The effects the waffle street plays by id that the shared table does not
// name: the iron's lid, which claps as every street's waffle lid does.

#include "shell/sound_id.h"

namespace kalvette::WaffleSound {

inline constexpr SoundState SFX_WAFFLE_CLOSE{78};

}  // namespace kalvette::WaffleSound
