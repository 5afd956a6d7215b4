#pragma once
// A frame-rate meter: counts frames over half-second spans of unscaled time.
// Nothing is drawn; the value is there to be read.

#include "platform/component.h"

namespace kalvette {

class GameUiInfo : public platform::Component {
 public:
  float interval = 0.5f;
  int frameCount = 0;
  float timeCount = 0;
  float frameRate = 0;

  void Update() override;
};

}  // namespace kalvette
