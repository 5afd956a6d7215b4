#pragma once
// Food still cooking cannot be lifted. A touch on it, on any street, swells
// the appliance's dial (or the food itself where the appliance has none), so
// the touch is seen to arrive and the food to be not ready yet.

#include "platform/node.h"

namespace kalvette {

// Whether `touched` is food still cooking, or its appliance. Asked before the
// touch is handled: the touch that starts a batch is not answered.
bool StillCookingAt(platform::Node& touched);
// Whether what cooks at `touched` takes no tap until it is done, so the touch
// goes to no tap rule at all.
bool TapWaitsForTheFoodAt(platform::Node& touched);
// Swells the sign of what is cooking at `touched`, if anything is.
void AnswerTouchOnFoodStillCooking(platform::Node& touched);
// The same answer where the touch lands beside the machine (a tray in front of
// it): `sign` is the machine's busy lamp.
void AnswerTouchBesideFoodStillCooking(platform::Node& sign);

}  // namespace kalvette
