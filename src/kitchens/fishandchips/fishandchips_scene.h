#pragma once
// Building the seaside chippy into its scene: the fryer range with its cod
// pans and batter trays, the plate stack and the sauce bottles, the serving
// plates, the chips fryer with its paper cones, the crumpet pan, the cider
// taps, the cherry-tart stand and the dust bin. Pictures come from the
// street's art bundle.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

void BuildFishAndChipsKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
