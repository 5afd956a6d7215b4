#pragma once
// Food still cooking cannot be lifted. A touch on it, on any street, swells
// the appliance's dial (or the food itself where the appliance has none), so
// the touch is seen to arrive and the food to be not ready yet.

#include "platform/node.h"

namespace kalvette {

// Answers `touched` when it is food still cooking, or its appliance; returns
// whether it did.
bool AnswerTouchOnFoodStillCooking(platform::Node& touched);

}  // namespace kalvette
