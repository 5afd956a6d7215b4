#pragma once
// Seeded random play: taps, drags, back keys and focus changes, mostly aimed
// at things that can be touched. On a logged error it prints the seed and the
// last steps, so the run can be repeated. Given a street, it plays that
// street's levels one after the other (each opened with its lessons done) and
// also fails when an item stays in the hand after the finger is lifted, or a
// level runs on well past its time. Without one, odd seeds start on the city
// map as a returning player and now and then touch the events' launchers.

#include <cstdint>
#include <ostream>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// One look along the start-up road, as a player goes it: the agreement's box once (`ticked` remembers it),
// then each of the road's buttons that shows is touched: the agreement, the logins (a guest's), and when the
// server's copy and the device's differ, the device's copy, confirmed once more when it is the one with less.
// Returns the last button touched, or nullptr.
const char* StepAlongTheRoad(Driver& driver, bool& ticked);

// A returning player on the city map: through the start-up road by touches, past the first street's tenth
// level (the events open to such a player) and back on the map, whose gates ask the server afresh. False with an
// error text when the road does not reach the title.
bool StartReturningOnMap(Driver& driver, std::string* error);

bool RunMonkey(Driver& driver, int frames, std::uint32_t seed, std::ostream& out, int street = -1);

}  // namespace playtest
