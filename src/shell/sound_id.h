#pragma once
// The type of a sound id, for headers that pass sounds around without naming
// one. The shared effects are listed in shell/sound_state.h; a street's own
// effects are numbered in its folder, in the gaps that list leaves for them.

namespace kalvette {

enum class SoundState : int;

// Ids run from 0 to one below this; the clip and effect tables hold them all.
inline constexpr int kSoundStateCount = 195;

}  // namespace kalvette
