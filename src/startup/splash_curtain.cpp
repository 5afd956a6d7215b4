#include "startup/splash_curtain.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"

namespace kalvette {

void SplashCurtain::SetAlpha(float a) {
  for (auto& image : images) {
    if (image) image->color.a = a;
  }
}

void SplashCurtain::OnEnable() {
  shownAt_ = platform::Time::unscaledTime();
  closed = false;
  SetAlpha(0);
}

void SplashCurtain::Update() {
  if (closed) return;
  const float t = static_cast<float>((platform::Time::unscaledTime() - shownAt_) / kCloseSeconds);
  SetAlpha(std::clamp(t, 0.0f, 1.0f));
  if (t < 1) return;
  closed = true;
  // The end of the closing: the demo's street, when the splash armed it.
  if (!ServerDataHandler::isDemoLevelPlaying) return;
  Global::isGamePlayState = true;  // the street opens on its level screen, not its title
  platform::SceneManager::Load(kDemoScene);
}

}  // namespace kalvette
