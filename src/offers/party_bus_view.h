#pragma once
// The party-bus screen's page: the bus and its driver's callout, the party
// button, the count-down while the bus is away, the claim when it is back,
// the payout and the trip's length, and the way back to the city map.

#include "platform/scene.h"

namespace kalvette {

class SlotMachineState;

void BuildPartyBusView(platform::Scene& scene, SlotMachineState& screen);

}  // namespace kalvette
