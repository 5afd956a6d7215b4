#include "shell/visual_helpers/game_ui_info.h"

#include "platform/world.h"

namespace kalvette {

void GameUiInfo::Update() {
  ++_FrameCount;
  _TimeCount += platform::Time::unscaledDeltaTime();
  if (_TimeCount < _Interval) return;
  _FrameRate = static_cast<float>(_FrameCount) / _TimeCount;
  _FrameCount = 0;
  _TimeCount -= _Interval;
}

}  // namespace kalvette
