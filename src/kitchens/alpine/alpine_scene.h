#pragma once
// Building the Alpine chalet kitchen into its scene: the counter under the
// carved eaves, the sausage maker and its induction pans, the rosti pans, the
// plate stack and serving slabs, buns, sauce bottles and sauerkraut, the
// potato oven with its plates, the schorle glass and fondue pot, the cake
// stand and the dust bin. Pictures come from the street's art bundle.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

void BuildAlpineKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
