#pragma once
// The effects a street's level is sure to play, decoded on worker threads
// while its scene is built and its curtain is closed, so that no frame of play
// waits for one as it first sounds: the kitchen's loops (4–8 s each, the
// longest to decode) and the sounds the caller names, such as the result
// screen's. Those the scene never plays go again as the other effects do.

#include <span>
#include <string_view>
#include <vector>

#include "shell/sound_id.h"

namespace kalvette {

// The baked sounds the ids play in that city, with the street's own loops
// and ambience, each once.
std::vector<std::string_view> EffectSoundsAhead(std::span<const SoundState> ids, int city);
void DecodeEffectsAhead(std::span<const SoundState> ids, int city);

}  // namespace kalvette
