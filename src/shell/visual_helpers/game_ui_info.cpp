/*
 * Divides the frames counted by the time summed once a span fills, then carries the excess time
 * over.
 */
#include "shell/visual_helpers/game_ui_info.h"

#include "platform/world.h"

namespace kalvette {

void GameUiInfo::Update() {
  ++frameCount;
  timeCount += platform::Time::unscaledDeltaTime();
  if (timeCount < interval) return;
  frameRate = static_cast<float>(frameCount) / timeCount;
  frameCount = 0;
  timeCount -= interval;
}

}  // namespace kalvette
