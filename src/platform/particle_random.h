#pragma once
// The chance behind particle effects. Effects draw from their own seeded
// stream, fresh with every world, so that how many sparks flew never changes
// the game's own rolls, and a run replays the same effects.

#include "platform/random.h"

namespace platform {

Random& ParticleRandom();

}  // namespace platform
