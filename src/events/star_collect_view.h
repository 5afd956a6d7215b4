#pragma once
// The star haul's objects in a scene that shows the menu HUD: the jar button,
// the haul, info, reward and end panels, and in a street scene the result
// screen's jar with its flying stars.

#include "platform/scene.h"
#include "shell/menu_state.h"

namespace kalvette {

class StarCollectEventSystem;

inline constexpr int kStarHaulButtonSortOrder = 66;  // over the menu HUD
inline constexpr int kStarHaulPanelSortOrder = 70;   // over the screens, under the reward icons
inline constexpr int kStarHaulResultSortOrder = 59;  // over the result screen

StarCollectEventSystem& BuildStarCollectInto(platform::Scene& scene, bool withResultJar);

// The jar has its own slot among the city map's buttons. Over the other menus it takes the gap in
// the HUD's top row between the experience bar and the coins, a little smaller; where the screen is
// too narrow for that gap, each screen has a corner its own buttons and cards leave free.
void PlaceJarButton(StarCollectEventSystem& s, StateID screen);

}  // namespace kalvette
