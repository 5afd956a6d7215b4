#pragma once
// The pause screen's nodes: a dimmed holder with the pause panel (resume,
// restart, settings, home, close) and the panel asking whether to leave the
// level. Its buttons call the pause screen by index.
//
// Button nodes: "Pause_Resume" (0), "Pause_Restart" (1), "Pause_Settings" (2),
// "Pause_Close" (4, the back action), "Pause_Home" (5, asks first),
// "ExitGame_Yes" (3, leaves to the city map) and "ExitGame_No" (6).

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;
class PauseMenuState;

void BuildPauseMenuView(platform::Scene& scene, PauseMenuState& pause, MenuSystem& menu);

}  // namespace kalvette
