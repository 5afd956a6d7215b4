#pragma once
// The tutorial step driver. TODO(tutorial): the guide steps; no scene has the driver yet.

#include "platform/node.h"

namespace kalvette {

enum class InGameBoardingIDs : int {
  LevelResultHandOnBoarding = 260,
  LevelResultHandOnBoardingRetry = 264,
  tapOnInfoButtonPartyBus = 288,
};

class OnBoarding {
 public:
  static OnBoarding* instance() { return nullptr; }
  bool onBoardingPlaying = false;  // a step is running and pauses or alters play
  InGameBoardingIDs currentBoardingID{};
  bool burnedPastaFirstTime = false;
  platform::Ref<platform::Node> hourGlassObject;

  void DisplayInGameOnBoarding(InGameBoardingIDs) {}
  void HideInGameOnBoarding(InGameBoardingIDs) {}
};

// Whether a tutorial step is running now (none when the scene has no driver).
inline bool TutorialStepRunning() {
  OnBoarding* o = OnBoarding::instance();
  return o && o->onBoardingPlaying;
}

}  // namespace kalvette
