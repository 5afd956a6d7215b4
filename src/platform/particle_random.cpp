/*
 * Keeps one random stream per world for particles, started from the fixed default seed.
 */
#include "platform/particle_random.h"

#include "platform/tween_per_world.h"

namespace platform {

namespace {

struct ParticleStream {
  Random random{Random::kDefaultSeed};
  // Nothing to advance: the stream moves only when drawn from.
  void Step() {}
};

}  // namespace

Random& ParticleRandom() { return PerWorld<ParticleStream>(FramePhase::kLate).random; }

}  // namespace platform
