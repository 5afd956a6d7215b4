#pragma once
// The pictures of the partner's welfare rewards over the title screen: their
// icons, the first-recharge gift, the month card, the sign-in's day pictures
// and the mailbox.

#include <vector>

#include "playtest/shots.h"

namespace playtest {

std::vector<ShotPlan> WelfareShots();

}  // namespace playtest
