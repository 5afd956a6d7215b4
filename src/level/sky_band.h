#pragma once
// The band a screen taller than the kitchen art shows above the backdrop: the street's own sky (or
// its wall, indoors) carried on up from the backdrop's top edge.

#include "platform/scene.h"

namespace kalvette {

// A picture over the full width, from the wide screen's top edge up, drawn behind the backdrop so
// the backdrop's own top rows stay in front of it. On a 16:9 screen none of it is in view.
void AddSkyBand(platform::Scene& scene, platform::Node& gamePlay, const char* layer, int order);

}  // namespace kalvette
