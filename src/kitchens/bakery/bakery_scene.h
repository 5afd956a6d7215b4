#pragma once
// Building the bakery's kitchen into its scene: the counter places, the cake
// plates, trays and fruit bowls, the ovens, the hot chocolate machine, the
// donut stand and the bin. The pictures come from the street's art bundle.

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

void BuildBakeryKitchen(platform::Scene& scene, platform::Node& kitchen);

}  // namespace kalvette
