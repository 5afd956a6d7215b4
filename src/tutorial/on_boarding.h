#pragma once
// The tutorial driver of a scene: which guided step is running.

#include "platform/component.h"
#include "platform/scene.h"

namespace kalvette {

enum InGameBoardingIDs : int {
  TapOnRiceCookerToStartCooking = 338,
};

// TODO(tutorial): the steps themselves; no scene holds a driver yet, so no
// step is ever running.
class OnBoarding : public platform::Component {
 public:
  static OnBoarding* Instance() { return platform::Instance<OnBoarding>::Get(); }

  bool onBoardingPlaying = false;
  int currentBoardingID = 0;
};

}  // namespace kalvette
