#pragma once
// The tutorial driver of a scene: which guided step is running.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

enum InGameBoardingIDs : int {
  firstCustomerCameMsg = 2,
  customerWantsCoffeeMsg = 12,
  makeGarlicBreadMsg = 20,
  LevelResultHandOnBoarding = 260,
  LevelResultHandOnBoardingRetry = 264,
  tapOnInfoButtonPartyBus = 288,
  TapOnRiceCookerToStartCooking = 338,
  superChefTastryPastryIntro = 346,
  superChefLikeGainFtue1 = 348,
};

// TODO(tutorial): the steps themselves; no scene holds a driver yet, so no
// step is ever running.
class OnBoarding : public platform::Component {
 public:
  static OnBoarding* Instance() { return platform::Instance<OnBoarding>::Get(); }

  bool onBoardingPlaying = false;  // a step is running and pauses or alters play
  int currentBoardingID = 0;
  bool disableTimer = false;  // a step (a lesson about an order) holds the level clock and every patience bar
  bool spawnSecondCustomerForOnBoarding = false;  // the lesson lets its second customer in
  bool orderedCoffeeFirstTime = false;            // the first coffee order's hint has started
  bool burnedPastaFirstTime = false;              // the step about the first burnt dish allows the dustbin
  platform::Ref<platform::Node> hourGlassObject;
  float timeBeforeOnBoarding = 0;  // the level second at which the lesson's customer came
  bool orderedPastaFirstTime = false;
  bool orderedGarlicBreadFirstTime = false;

  void DisplayInGameOnBoarding(InGameBoardingIDs) {}
  void HideInGameOnBoarding(InGameBoardingIDs) {}
};

// Whether a tutorial step is running now (none when the scene has no driver).
inline bool TutorialStepRunning() {
  OnBoarding* o = OnBoarding::Instance();
  return o && o->onBoardingPlaying;
}

}  // namespace kalvette
