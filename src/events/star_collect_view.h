#pragma once
// The star haul's objects in a scene that shows the menu HUD: the jar button,
// the haul, info, reward and end panels, and in a street scene the result
// screen's jar with its flying stars.

#include "platform/scene.h"

namespace kalvette {

class StarCollectEventSystem;

inline constexpr int kStarHaulButtonSortOrder = 66;  // over the menu HUD
inline constexpr int kStarHaulPanelSortOrder = 70;   // over the screens, under the reward icons
inline constexpr int kStarHaulResultSortOrder = 59;  // over the result screen

StarCollectEventSystem& BuildStarCollectInto(platform::Scene& scene, bool withResultJar);

// The jar has its own slot among the city map's buttons; on the other screens (the level map, the
// upgrades) that slot lies over their content, so there it keeps to the bottom edge.
void PlaceJarButton(StarCollectEventSystem& s, bool onCityMap);

}  // namespace kalvette
