#pragma once
// A frame-rate meter: counts frames over half-second spans of unscaled time.
// Nothing is drawn; the value is there to be read.

#include "platform/component.h"

namespace kalvette {

class GameUiInfo : public platform::Component {
 public:
  float _Interval = 0.5f;
  int _FrameCount = 0;
  float _TimeCount = 0;
  float _FrameRate = 0;

  void Update() override;
};

}  // namespace kalvette
