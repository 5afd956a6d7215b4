#pragma once
// The goals button other screens carry: a round button with the trophy and a
// "!" badge the goals screen keeps current (achievements, missions and quests
// waiting to be claimed; on the city map no missions).

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "shell/widgets/button.h"

namespace kalvette {

kit::Button AddGoalsButton(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           bool onCityMap);

}  // namespace kalvette
