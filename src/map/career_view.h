#pragma once
// The career screen's view: a panel with the totals and one row per street.

#include "platform/scene.h"

namespace kalvette {

class CareerState;

void BuildCareerInto(platform::Scene& scene, CareerState& career);

}  // namespace kalvette
