/*
 * Runs lessons as one current step at a time, held in currentBoardingID, where defaultID means
 * none. DisplayInGameOnBoarding makes a step current, shows its panels and starts its timer;
 * Update then checks that step's table row each frame, and Advance hides it and goes on to the
 * next. An id without a row can still be current, but Update passes over it. The methods near the
 * end hand a held level back by restoring flags, time scale and the customer clock.
 */
#include "tutorial/on_boarding.h"

#include "customers/customer_handler.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/ui_button.h"
#include "platform/world.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/guide_animation.h"
#include "tutorial/guide_figure.h"
#include "tutorial/step_table.h"

namespace kalvette {

namespace {

using platform::Time;

StateID CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

// A due step whose screen is not showing stays current, and Update tries it again each frame until
// the screen fits.
bool ScreenAllows(StepScreen screen) {
  switch (screen) {
    case StepScreen::any:
      return true;
    case StepScreen::level:
      return CurrentScreen() == StateID::InGameState;
    case StepScreen::exteriorUpgrade:
      return CurrentScreen() == StateID::ExteriorUpgradeState;
  }
  return true;
}

// Must agree with the clock DisplayInGameOnBoarding stamps into startTimer: Elapsed subtracts the
// two, and mixing game time with unscaled time would give a meaningless wait.
bool OnGameTime(StepAdvance a) { return a == StepAdvance::tapGame; }

// Moves the customers' start time on by the game time passed since timeBeforeOnBoarding. With
// startTime 10, timeBeforeOnBoarding 25 and the time now 31, the clock resumes from 16.
void ShiftCustomerClock(const OnBoarding& guide) {
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->ResumeClock(customers->startTime + static_cast<float>(Time::time() - guide.timeBeforeOnBoarding));
  }
}

}  // namespace

void OnBoarding::Awake() {
  if (!Instance()) platform::Instance<OnBoarding>::Set(this);
  currentBoardingID = defaultID;
  disableTimer = false;
}

// The level's customers and loop, which start level lets go, are the level screen's.
void OnBoarding::Start() {
  InGameState* level = InGameState::instance();
  if (!level) return;
  // References that are already set win; the level only fills the gaps.
  if (!customerHandler) customerHandler = level->customerHandler;
  if (!gameManager) gameManager = level->gameManager;
}

// Ids out of range and empty slots are ignored, so a step may have no panel. With withParent only
// the direct parent is switched on, not those further up.
void OnBoarding::SetPanel(int id, bool shown, bool withParent) {
  if (id < 0 || id >= static_cast<int>(inGameOnBoardingObjs.size())) return;
  platform::Node* panel = inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get();
  if (!panel) return;
  if (shown && withParent && panel->Parent() && !panel->Parent()->ActiveSelf()) panel->Parent()->SetActive(true);
  panel->SetActive(shown);
}

bool OnBoarding::PanelShown(int id) const {
  if (id < 0 || id >= static_cast<int>(inGameOnBoardingObjs.size())) return false;
  platform::Node* panel = inGameOnBoardingObjs[static_cast<std::size_t>(id)].Get();
  return panel && panel->ActiveInHierarchy();
}

void OnBoarding::DisplayInGameOnBoarding(InGameBoardingIDs id) {
  // A put-off step changes nothing here; StartLessonOnceLifted calls this method again later.
  if (PutOffUnderFinger(id)) return;
  currentBoardingID = id;
  if (const StepRow* row = StepTable::Find(id)) {
    // Comes before SetPanel, which silently skips a slot that is still empty.
    if (GuideFigure* figure = GuideFigure::Instance()) figure->EnsurePanel(id);
    for (int group : row->groups) SetPanel(group, true);
    SetPanel(id, true);
    // Each timed step waits on its own clock from the moment it shows.
    switch (row->advance) {
      case StepAdvance::tapGame:
        startTimer = Time::time();
        break;
      case StepAdvance::tapReal:
      case StepAdvance::tapRealNoTimeout:
        startTimer = Time::unscaledTime();
        break;
      case StepAdvance::timeoutClick:
        startTimer = Time::realtimeSinceStartup();
        break;
      default:
        break;
    }
    // Runs after the panels are up and the timer is stamped, so the row's own action has the last
    // word on both.
    if (row->show) row->show(*this);
  }
  if (ReplaysFigureLater(id)) {
    if (ReplaysAtOnceWhenStopped(id) && Time::timeScale() == 0)
      ToggleGirlAnimation();
    else
      Invoke(&OnBoarding::ToggleGirlAnimation, kFigureReplaySeconds);
  }
  if (GuideFigure* figure = GuideFigure::Instance()) figure->Place(id);
}

void OnBoarding::ToggleGirlAnimation() {
  GuideFigure* figure = GuideFigure::Instance();
  GuideAnimator* girl = figure ? figure->Girl() : nullptr;
  if (!girl) return;
  // Read when the call fires, not when it was scheduled: after a delay the figure follows
  // whichever step is current by then.
  GirlAnimation animation = AnimationForStep(currentBoardingID);
  if (DisappointedOnlyOnce(currentBoardingID)) {
    // The burnt-sauce steps look disappointed the first time only, then stand idle.
    if (isDisappointedAnimatedOnce) animation = GirlAnimation::idle;
    isDisappointedAnimatedOnce = true;
  }
  girl->Play(animation);
}

// Leaves currentBoardingID alone, so the caller must show another step or reset it; otherwise
// Update keeps running the hidden one.
void OnBoarding::HideInGameOnBoarding(InGameBoardingIDs id) {
  if (const StepRow* row = StepTable::Find(id)) {
    if (row->hide) row->hide(*this);
    SetPanel(id, false);
    for (int group : row->hideGroups) SetPanel(group, false);
  }
  if (GuideFigure* figure = GuideFigure::Instance()) figure->Hidden(id);
  // The tap that ended this step must not count for the next one as well.
  Global::isTapped = false;
  if (CurrentScreen() == StateID::InGameState) {
    if (InGameState* level = InGameState::instance(); level && level->pauseBtn) {
      if (auto* button = level->pauseBtn->GetComponent<platform::UiButton>()) button->interactable = true;
    }
  }
}

double OnBoarding::Elapsed(const StepRow& row) const {
  return (OnGameTime(row.advance) ? Time::time() : Time::unscaledTime()) - startTimer;
}

void OnBoarding::Update() {
  StartLessonOnceLifted();
  const StepRow* row = StepTable::Find(currentBoardingID);
  if (!row) return;
  switch (row->advance) {
    case StepAdvance::tapGame:
    case StepAdvance::tapReal: {
      const double elapsed = Elapsed(*row);
      // A tap counts only after onBoardingWaitTime; past maxWaitTime the step moves on without
      // one.
      const bool due = (elapsed > onBoardingWaitTime && Global::isTapped) || elapsed > maxWaitTime;
      if (due && ScreenAllows(row->screen)) Advance(*row);
      break;
    }
    case StepAdvance::tapRealNoTimeout:
      // No timeout here: without a tap, or while the row's ready check refuses, the step stays.
      if (Global::isTapped && Elapsed(*row) > onBoardingWaitTime && ScreenAllows(row->screen) &&
          (!row->ready || row->ready())) {
        Advance(*row);
      }
      break;
    case StepAdvance::anyTap:
      if (Global::isTapped) Advance(*row);
      break;
    case StepAdvance::hourglass: {
      platform::Node* glass = hourGlassObject.Get();
      // The tap only brings up the hourglass; this case never advances the step.
      if (Global::isTapped && CurrentScreen() == StateID::InGameState && glass && !glass->ActiveSelf()) {
        glass->SetActive(true);
      }
      break;
    }
    case StepAdvance::timeoutClick:
      // The panel's own click, every frame while the step stays; with no panel nothing happens.
      if (Time::realtimeSinceStartup() - startTimer > maxWaitTime) {
        if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) panel->OnBoardingClick();
      }
      break;
    case StepAdvance::hold:
      onBoardingPlaying = true;
      break;
    case StepAdvance::shownOnly:
      break;
  }
}

// A timed step that has run its course is over: when its actions show nothing
// after it, no step is current any more, so it cannot fire again and end a
// lesson that starts later.
void OnBoarding::Advance(const StepRow& row) {
  const int id = row.id;
  if (row.advanced) {
    row.advanced(*this);
  } else {
    HideInGameOnBoarding(static_cast<InGameBoardingIDs>(id));
    if (row.next != defaultID) {
      // The old id is still current here, so PutOffUnderFinger lets the next step show even while
      // a finger is down.
      DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(row.next));
      return;
    }
  }
  // If the row's action has already shown another step, the ids differ and that step is kept.
  if (currentBoardingID == id) currentBoardingID = defaultID;
}

// Waits for at least one end of frame, even with a delay of zero.
platform::Routine OnBoarding::DisplayOnBoardingAfterDelay(InGameBoardingIDs id, double delay) {
  // Real time, so it ends even while game time stands still; the count is the
  // driver's, shared by every waiting display.
  for (;;) {
    co_await platform::EndOfFrame();
    counter += Time::unscaledDeltaTime();
    if (counter >= delay) break;
  }
  DisplayInGameOnBoarding(id);
  counter = 0;
}

void OnBoarding::SwitchOffBoardingAndStartLevel() {
  onBoardingPlaying = false;
  if (platform::Node* n = customerHandler.Get()) n->SetActive(true);
  if (platform::Node* n = gameManager.Get()) n->SetActive(true);
  currentBoardingID = defaultID;
}

void OnBoarding::CollectAllCoins() {
  disableTimer = false;
  onBoardingPlaying = false;
  ShiftCustomerClock(*this);
  Global::isCollectAllCoinsOnBoardingDone.Set(true);
  Time::SetTimeScale(1);
  HideInGameOnBoarding(collectAllCoins);
  Global::isTapped = false;
  currentBoardingID = defaultID;
}

// Unlike CollectAllCoins, this stores no done flag and leaves currentBoardingID as it is.
void OnBoarding::ResumeLevel(InGameBoardingIDs id) {
  Time::SetTimeScale(1);
  HideInGameOnBoarding(id);
  ShiftCustomerClock(*this);
  disableTimer = false;
  onBoardingPlaying = false;
}

void OnBoarding::EnableCookbookIcon() {
  if (platform::Node* icon = CookbookIconforOnboarding.Get()) icon->SetActive(true);
  cookbookIconEnbled = true;
}

void OnBoarding::DisplayBurntSauceTutorial(int panId) {
  if (PlayMode::Current().Is(PlayModeKind::kChefChallenge)) return;
  // Set before the step is displayed, so that anything run by showing it already finds the right
  // pan.
  fryingPanID = panId;
  DisplayInGameOnBoarding(sauceBurnedMsg);
}

}  // namespace kalvette
