#pragma once
// The views of the starter pack (its popup and floating button) and of the
// street offer (its popup, and its icon on the city map).

#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class PersistentStarterPackSystem;
class ResturantUnlockOfferScript;

PersistentStarterPackSystem& BuildStarterPackView(platform::Scene& scene);
// The icon goes on `mapScreen` when there is one.
ResturantUnlockOfferScript& BuildCityOfferView(platform::Scene& scene, platform::Node* mapScreen);

}  // namespace kalvette
