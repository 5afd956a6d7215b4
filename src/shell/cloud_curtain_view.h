#pragma once
// The cloud curtain's nodes: a canvas over everything with the still of the
// closed curtain (and the truck on it), the two animated cloud banks, and the
// loading texts. Built hidden; the screen machine gets its references.

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;

void BuildCloudCurtain(platform::Scene& scene, MenuSystem& menu);

}  // namespace kalvette
