#pragma once
// The first scene's view: the title's street with the logo, the login button,
// the consent panel (both policies, the tick box, agree and decline, the hint
// to tick first), the save hint, the age-rating badge, and the layer the
// splash pictures are drawn on, with the controller's references set.

#include <memory>
#include <vector>

#include "platform/scene.h"
#include "platform/texture.h"

namespace kalvette {

class SplashScreenManager;

SplashScreenManager& BuildSplashScreenScene(platform::Scene& scene);

// Starts decoding, on worker threads, the pages the splash shows in its first
// frame, which would otherwise wait for them; the pages it started.
std::vector<std::shared_ptr<platform::Texture>> DecodeSplashPicturesAside();

}  // namespace kalvette
