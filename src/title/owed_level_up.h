#pragma once
// A level-up earned away from the screens that announce it (an experience icon
// landing under a lesson, after the goals were closed, on the truck's screens)
// still refuses the levels and the streets until its popup is closed. Checked
// every frame, it shows as soon as nothing holds it back, so no tap is held by a
// popup the player cannot see.

#include "shell/menu_state.h"

namespace kalvette {

// Shows the owed level-up popup on a menu screen once no lesson, curtain or
// daily reward stands in its way. Called once a frame.
void ShowOwedLevelUp(StateID screen);

}  // namespace kalvette
