#pragma once
// The tutorial driver of a scene: which guided step is running.

#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

enum InGameBoardingIDs : int {
  firstCustomerCameMsg = 2,
  sauceWillNeedSomeTimeMsg = 5,
  tapNPourRedSauceMsg = 6,
  customerWantsCoffeeMsg = 12,
  coffeeReadyTapAndHandOverMsg = 13,
  sauceBurnedParent = 15,
  sauceBurnedMsg = 16,
  makeGarlicBreadMsg = 20,
  waitTillGarlicBreaReadyMsg = 21,
  garlicBreadReadyMsg = 22,
  whiteSauceIsCooking = 71,
  whiteSauceIsReady = 72,
  pourWhiteSauceHere = 73,
  extraWhiteSauce = 74,
  savedByFoodWarmer = 75,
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
  bool burnedPastaFirstTime = false;  // the step about the first burnt dish allows the dustbin
  bool disableTimer = false;          // the kitchen and level timers are held
  double timeBeforeOnBoarding = 0;    // game time at which the current blocking step began
  bool orderedPastaFirstTime = false;
  bool orderedCoffeeFirstTime = false;
  std::vector<platform::Ref<platform::Node>> inGameOnBoardingObjs;  // guide objects, by step
  bool spawnSecondCustomerForOnBoarding = false;                    // the lesson lets its second customer in
  platform::Ref<platform::Node> hourGlassObject;
  bool orderedGarlicBreadFirstTime = false;

  void DisplayInGameOnBoarding(InGameBoardingIDs) {}
  void HideInGameOnBoarding(InGameBoardingIDs) {}
  // TODO(tutorial): remembers the pan and shows the burnt-sauce step.
  void DisplayBurntSauceTutorial(int) {}
};

// Whether a tutorial step is running now (none when the scene has no driver).
inline bool TutorialStepRunning() {
  OnBoarding* o = OnBoarding::Instance();
  return o && o->onBoardingPlaying;
}

}  // namespace kalvette
