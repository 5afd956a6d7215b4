#pragma once
// Building the barbecue yard into its scene: the counter under the string
// lights, grill pans, plate stack and plates, side trays and tubs, the root
// beer tap, the oven and the fryer with their plates, the merchandise shelf
// and the dust bin. Pictures come from the street's art bundle.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

void BuildBbqKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
