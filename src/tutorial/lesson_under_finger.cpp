// A lesson that starts by itself on a menu screen while a finger is down
// there waits for it to lift. Shown at once, its sheet would lie over what
// the finger pressed (a street's card, a button) and the tap the player meant
// for that would be lost to the lesson. Once the finger lifts the lesson
// starts, unless the tap landed on something or the screen changed: then the
// player's tap has opened what it was meant to, and the lesson comes at its
// next cue, as any lesson does that finds another one under way. Steps that
// follow one another within a lesson, and lessons during a level, where a
// finger is down through every drag, start as before.

#include "platform/input.h"
#include "platform/ui_pointer_router.h"
#include "shell/menu_system.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

StateID CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

}  // namespace

bool OnBoarding::PutOffUnderFinger(InGameBoardingIDs id) {
  if (currentBoardingID != defaultID || !platform::Input::PointerHeld()) return false;
  const StateID screen = CurrentScreen();
  if (screen == StateID::InGameState || screen == StateID::NullStateID) return false;
  if (waitingForLift_ == defaultID) {
    liftScreen_ = screen;
    liftClicks_ = platform::UiPointerRouter::Get().Clicks();
  }
  waitingForLift_ = id;
  return true;
}

void OnBoarding::StartLessonOnceLifted() {
  if (waitingForLift_ == defaultID || platform::Input::PointerHeld()) return;
  const auto id = static_cast<InGameBoardingIDs>(waitingForLift_);
  waitingForLift_ = defaultID;
  const bool tapLanded = platform::UiPointerRouter::Get().Clicks() != liftClicks_;
  if (tapLanded || CurrentScreen() != liftScreen_ || currentBoardingID != defaultID) return;
  DisplayInGameOnBoarding(id);
}

}  // namespace kalvette
