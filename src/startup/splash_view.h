#pragma once
// The splash scene's view: the title's street with the logo, the turning pan
// and loading label, the rotating tip, the login panel with the policy links,
// the exit prompt, the popups and the curtain, with the controller's
// references set and every button bound.

#include "platform/scene.h"

namespace kalvette {

class ServerDataHandler;

ServerDataHandler& BuildSplashScene(platform::Scene& scene);

}  // namespace kalvette
