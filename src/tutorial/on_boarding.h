#pragma once
// The tutorial driver of a scene: which guided step is running, how long it
// has shown, and what ends it. Kitchens and screens show and hide steps; the
// driver's frame moves on the steps that wait for a tap or run out of time.
// What each step does lives in the step table (step_table.h).

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "shell/menu_state.h"
#include "tutorial/step_ids.h"

namespace kalvette {

struct StepRow;

class OnBoarding : public platform::Component {
 public:
  static OnBoarding* Instance() { return platform::Instance<OnBoarding>::Get(); }

  // --- set by the scene ---
  std::vector<platform::Ref<platform::Node>> inGameOnBoardingObjs;  // guide panels, by step id
  platform::Ref<platform::Node> hourGlassObject;  // shown where the player taps while something must finish first
  platform::Ref<platform::Node> customerHandler;  // started by SwitchOffBoardingAndStartLevel, when present
  platform::Ref<platform::Node> gameManager;
  double onBoardingWaitTime = 0.8;  // a step shows at least this long before a tap moves it on
  double maxWaitTime = 6;           // and moves on by itself after this long

  // --- run-time state ---
  bool onBoardingPlaying = false;  // a step is running and pauses or alters play
  bool disableTimer = false;       // the level clock, patience and burning are held
  int currentBoardingID = defaultID;
  int previousBoardingID = defaultID;       // kept by customers and kitchens during a drag
  double startTimer = 0;                    // when the current step's wait began, on the step's clock
  double timeBeforeOnBoarding = 0;          // when the pause began, or the lesson customer's spawn second
  bool onBoardingIsSkippable = false;       // the level's back key counts as a tap
  int fryingPanID = -1;                     // the pan of the burnt-sauce lesson
  double counter = 0;                       // real time gathered by the delayed display routines
  bool isDisappointedAnimatedOnce = false;  // the burnt-sauce steps have shown the disappointed guide

  // The celebrity chef's recipe book, shown a moment into its step; the step waits for it.
  platform::Ref<platform::Node> CookbookIconforOnboarding;
  bool cookbookIconEnbled = false;
  platform::Ref<platform::Node> quilloObj;  // the chef on the event's screen, out of the way of the reminder

  bool orderedPastaFirstTime = false;
  bool orderedCoffeeFirstTime = false;
  bool orderedGarlicBreadFirstTime = false;
  bool burnedPastaFirstTime = false;
  bool orderedLemonTeaFirstTime = false;
  bool spawnSecondCustomerForOnBoarding = false;  // the lesson lets its second customer in

  void Awake() override;
  void Start() override;
  void Update() override;

  void DisplayInGameOnBoarding(InGameBoardingIDs id);
  // The lesson put off until a finger that was down on a menu screen lifts, or defaultID (see
  // lesson_under_finger.cpp).
  int LessonWaitingForLift() const { return waitingForLift_; }
  void HideInGameOnBoarding(InGameBoardingIDs id);
  // Shows the step after delay seconds of real time; the caller starts the routine.
  platform::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs id, double delay);
  void SwitchOffBoardingAndStartLevel();
  void CollectAllCoins();
  // Ends a step that held the level still: time runs again, the paused span
  // is not counted on the level clock, and the game is no longer held.
  void ResumeLevel(InGameBoardingIDs id);
  void DisplayBurntSauceTutorial(int panId);
  void EnableCookbookIcon();
  // Plays the guide's animation for the current step from its start.
  void ToggleGirlAnimation();

  // The chef events' screens end their lessons: each hides its step whether
  // it shows or not, and marks the lesson done.
  void TappedOnSuperChefButtonForOnBoarding();
  void TappedOnSuperChefNoBurnButtonForOnBoarding();
  void TappedOnSuperChefTicketPressForOnBoarding();
  void TappedOnQuilloEventButtonForOnBoarding();
  void TappedOnQuilloEventNoBurnButtonForOnBoarding();
  void TappedOnQuilloEventevelToPlayButtonForOnBoarding();
  // A popup that showed a step was closed under it: the step goes with it,
  // unmarked, so that it shows again when the popup opens again.
  void PutOffStep(InGameBoardingIDs id);

  // Activates or deactivates a guide panel (nothing for a panel the scene lacks).
  void SetPanel(int id, bool shown, bool withParent = false);
  bool PanelShown(int id) const;

 private:
  bool PutOffUnderFinger(InGameBoardingIDs id);
  void StartLessonOnceLifted();
  void Advance(const StepRow& row);
  double Elapsed(const StepRow& row) const;

  int waitingForLift_ = defaultID;
  StateID liftScreen_ = StateID::NullStateID;  // the screen it was due on
  std::uint64_t liftClicks_ = 0;               // the interface's clicks then
};

// Whether a tutorial step is running now (none when the scene has no driver).
inline bool TutorialStepRunning() {
  OnBoarding* o = OnBoarding::Instance();
  return o && o->onBoardingPlaying;
}

// Whether a lesson waits for a finger to lift before it starts.
inline bool LessonAwaitingLift() {
  OnBoarding* o = OnBoarding::Instance();
  return o && o->LessonWaitingForLift() != defaultID;
}

}  // namespace kalvette
