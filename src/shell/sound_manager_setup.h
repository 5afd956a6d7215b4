#pragma once
// Gives a scene its sound player: the manager on the given node with its
// fixed sources beside it, and the game's clip table and customer voices.

#include "platform/node.h"
#include "shell/sound_manager.h"

namespace kalvette {

SoundManager& AddSoundManager(platform::Node& node);

}  // namespace kalvette
