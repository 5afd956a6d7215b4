#pragma once
// Building the tapas bar into its scene: the tiled counter under the
// awning, the twelve pans over the burners with their raw trays, the serving
// plates, the bowls of olives, lemon, aioli and bechamel, the four fresca
// dispensers, the croquette fryer with its plates, the cake stand and the
// dust bin. Pictures come from the street's art bundle.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

void BuildTapasKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
