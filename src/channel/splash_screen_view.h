#pragma once
// The first scene's view: the title's street with the logo, the login button,
// the consent panel (both policies, the tick box, agree and decline, the hint
// to tick first), the save hint, the age-rating badge, and the layer the
// splash pictures are drawn on, with the controller's references set.

#include "platform/scene.h"

namespace kalvette {

class SplashScreenManager;

SplashScreenManager& BuildSplashScreenScene(platform::Scene& scene);

}  // namespace kalvette
