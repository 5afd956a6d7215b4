#pragma once
// A level-up earned away from the screens that announce it (an experience icon
// landing under a lesson, after the goals were closed, on the truck's screens)
// shows as soon as nothing holds it back: checked every frame. Only a popup in
// view holds the screens' taps; one still waiting (behind a lesson or a
// curtain) leaves every button working.

#include "shell/menu_state.h"

namespace kalvette {

// Shows the owed level-up popup on a menu screen once no lesson, curtain or
// daily reward stands in its way. Called once a frame.
void ShowOwedLevelUp(StateID screen);

// A level-up popup is in view. The screens refuse their buttons only then: a
// level-up still owed but not on show holds no tap.
bool LevelUpOnShow();

}  // namespace kalvette
