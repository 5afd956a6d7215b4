#pragma once
// The pictures of the partner's welfare rewards over the title screen: their
// icons, the first-recharge gift, the month card, the sign-in's day pictures
// and the mailbox.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> WelfareShots();

// Plays frames until the menu's day sign-in has answered and shown its pictures (the
// stand-in answers on the wall clock, slower than the frames here), so a picture or a
// tap on the city map is not taken before it or covered by it half-way.
void SignInSettled(Driver& d);

}  // namespace playtest
