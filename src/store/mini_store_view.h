#pragma once
// The mini store's view: two combo packs in a popup.

#include "platform/scene.h"

namespace kalvette {

class MiniStoreScript;

MiniStoreScript& BuildMiniStoreView(platform::Scene& scene);

}  // namespace kalvette
