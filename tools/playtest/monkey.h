#pragma once
// Seeded random play: taps, drags, back keys and focus changes, mostly aimed
// at things that can be touched. On a logged error it prints the seed and the
// last steps, so the run can be repeated.

#include <cstdint>
#include <ostream>

#include "playtest/driver.h"

namespace playtest {

bool RunMonkey(Driver& driver, int frames, std::uint32_t seed, std::ostream& out);

}  // namespace playtest
