#pragma once
// What the player may still want while a guide panel shows: the buttons a
// touch can reach now (a popup's, not those behind its dimmer), the kitchen's
// stations and its bin, the level's and the maps' counters, and what a screen
// keeps in view whatever its lesson (the tickets an event's level-start popup
// spends), while nothing covers them. Screen pixels (x, y, width, height).

#include <glm/glm.hpp>

#include <vector>

#include "platform/node.h"

namespace kalvette {

// The guide's own canvas (its panels and its catcher) is left out.
std::vector<glm::vec4> StillWantedOnScreen(const platform::Node& guideRoot);
// The same in two parts: what a touch reaches, and the counters.
std::vector<glm::vec4> TouchableOnScreen(const platform::Node& guideRoot);
std::vector<glm::vec4> CountersOnScreen(const platform::Node& guideRoot);
// What the screen keeps in view whatever the step: a panel covers it no sooner
// than what the step itself keeps clear.
std::vector<glm::vec4> AlwaysInViewOnScreen(const platform::Node& guideRoot);

// What tells the player where they are and is kept in view before anything
// else: the title of the popup they face, the stars a result shows, and the
// level map's heading.
std::vector<glm::vec4> KeptInViewOnScreen(const platform::Node& guideRoot);

// The words and pictures on the page of the popup the player faces.
std::vector<glm::vec4> ReadOnScreen(const platform::Node& guideRoot);

// What the kitchen shows in view, whether or not it takes a touch now: its
// stations, those a lesson holds back and those still locked, and what stands
// on them; not the scenery behind.
std::vector<glm::vec4> KitchenPiecesOnScreen(const platform::Node& guideRoot);

}  // namespace kalvette
