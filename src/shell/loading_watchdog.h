#pragma once
// A watchdog in the scene: four seconds after the scene starts it looks
// whether the level screens came up half-built (exactly two hidden children
// under "Canvas_Level_Screen" and "GamePlay" together) and then falls back to
// the level map.

#include "platform/component.h"
#include "platform/routine.h"

namespace kalvette {

class gameloadfail : public platform::Component {
 public:
  void Start() override;
  platform::Routine LoadGameTime();
};

}  // namespace kalvette
