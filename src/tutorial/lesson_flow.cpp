/*
 * Moves the tutorial from step to step as things happen in the kitchen: an item served, sauce
 * poured, an item put back, a coin tapped. The state is shared through the one OnBoarding object,
 * where onBoardingPlaying says a lesson runs and currentBoardingID says which step is up. Most
 * entry points ask Showing first and do nothing when their step is not current, so the game can
 * report events without knowing about lessons. The end of a lesson stores its done flag, clears
 * onBoardingPlaying and lets the level clock and the bin work again.
 */
#include "tutorial/lesson_flow.h"

#include "analytics/analytics_manager.h"
#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/inspect.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette::lessons {

namespace {

OnBoarding* Guide() { return OnBoarding::Instance(); }

void EnableBin() {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

// The level clock starts again 2 s after the lesson customer came.
void RestartClockAfterCustomer(const OnBoarding& guide) {
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    // With timeBeforeOnBoarding at 30 and the time now 45, the clock resumes at 45 - 30 - 2 = 13.
    customers->ResumeClock(static_cast<float>(platform::Time::time() - guide.timeBeforeOnBoarding - 2));
  }
}

void EndCoffee(OnBoarding& guide) {
  guide.HideInGameOnBoarding(dropCoffeeHereMsg);
  guide.orderedCoffeeFirstTime = false;
  guide.onBoardingPlaying = false;
  guide.disableTimer = false;
  guide.spawnSecondCustomerForOnBoarding = false;
  Global::isCoffeeOnBoardingDone.Set(true);
  // Serving the pasta only clears orderedPastaFirstTime; its done flag is stored here, once the
  // coffee that follows it has been served too.
  Global::isPastaOnBoardingDone.Set(true);
  RestartClockAfterCustomer(guide);
  EnableBin();
  guide.currentBoardingID = defaultID;
}

void EndGarlicBread(OnBoarding& guide) {
  guide.HideInGameOnBoarding(dropGarlicBreadMsg);
  guide.onBoardingPlaying = false;
  guide.orderedGarlicBreadFirstTime = false;
  Global::isGarlicBreadOnBoardingDone.Set(true);
  guide.disableTimer = false;
  EnableBin();
  RestartClockAfterCustomer(guide);
  guide.currentBoardingID = defaultID;
}

// Hides no step itself: the lesson can end on pourWhiteSauceHere or on foodWarmerIntro, so
// SaucePoured and SauceKept each hide their own first.
void FinishWhitePasta(OnBoarding& guide) {
  guide.onBoardingPlaying = false;
  Global::isWhitePastaOnBoardingDone.Set(true);
  guide.disableTimer = false;
  RestartClockAfterCustomer(guide);
  EnableBin();
  guide.currentBoardingID = defaultID;
}

}  // namespace

// True means only that there is a guide. Unlike Swap, this does not ask whether another step is
// up, so the caller has to know that none is in the way.
bool Announce(int step) {
  OnBoarding* guide = Guide();
  if (!guide) return false;
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
  return true;
}

bool Showing(int step) {
  OnBoarding* guide = Guide();
  // Both tests are needed: FinishLesson clears onBoardingPlaying but does not itself reset the
  // step's ID, and a leftover ID must not count as showing.
  return guide && guide->onBoardingPlaying && guide->currentBoardingID == step;
}

// Changes nothing and returns false when `from` is not up, so callers can try one swap after
// another and act on the first that succeeds.
bool Swap(int from, int to) {
  if (!Showing(from)) return false;
  OnBoarding& guide = *Guide();
  guide.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(from));
  guide.DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(to));
  return true;
}

bool SwapKeeping(int from, int to) {
  if (!Swap(from, to)) return false;
  // Written only after the swap succeeded, so a refused one leaves the remembered step alone.
  // BackToPick reads it where several pick steps lead to the same drop step.
  Guide()->previousBoardingID = from;
  return true;
}

void BackToPick(std::span<const DragStep> steps) {
  OnBoarding* guide = Guide();
  if (!guide) return;
  for (const DragStep& s : steps) {
    if (!Showing(s.drop)) continue;
    // The remembered step wins over the table's: if the row says pick A but SwapKeeping came from
    // B, the player is sent back to B. It is then forgotten, so the next drag starts from the
    // table again.
    const int back = guide->previousBoardingID == defaultID ? s.pick : guide->previousBoardingID;
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(s.drop));
    guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(back));
    guide->previousBoardingID = defaultID;
    return;
  }
}

void ResumeCustomerClock() {
  OnBoarding* guide = Guide();
  if (!guide) return;
  RestartClockAfterCustomer(*guide);
  guide->disableTimer = false;
}

// Does not check that `step` is up, so call it only when the lesson is really over. The done flag
// is stored before the step is hidden, the same order that SauceBinned needs.
void FinishLesson(int step, const Stored<Flag>& done) {
  OnBoarding* guide = Guide();
  if (!guide) return;
  done.Set(true);
  guide->onBoardingPlaying = false;
  guide->spawnSecondCustomerForOnBoarding = false;
  guide->previousBoardingID = defaultID;
  ResumeCustomerClock();
  EnableBin();
  guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
}

// True means the wait has begun, not that `to` is up. onBoardingPlaying stays set meanwhile, which
// keeps DessertRanOut and CoinsWaiting from starting a lesson in the gap.
bool SwapLater(int from, int to, double delay) {
  if (!Showing(from)) return false;
  OnBoarding& guide = *Guide();
  guide.HideInGameOnBoarding(static_cast<InGameBoardingIDs>(from));
  // Between the two steps none is current, so a second tap cannot start the wait again.
  guide.currentBoardingID = defaultID;
  guide.StartRoutine(guide.DisplayOnBoardingAfterDelay(static_cast<InGameBoardingIDs>(to), delay));
  return true;
}

void Served() {
  OnBoarding* guide = Guide();
  if (!guide || !guide->onBoardingPlaying) return;
  // Pasta does not end its lesson here: the guide goes on to the coin step with onBoardingPlaying
  // still set. Coffee and garlic bread do end theirs.
  if (Swap(dropPastaHereMsg, firstEarningMsg)) {
    guide->orderedPastaFirstTime = false;
  } else if (Showing(dropCoffeeHereMsg)) {
    EndCoffee(*guide);
  } else if (Showing(dropGarlicBreadMsg)) {
    EndGarlicBread(*guide);
  }
}

void SaucePoured(bool dropped) {
  const OnBoarding* lesson = Guide();
  const bool firstPasta = lesson && lesson->orderedPastaFirstTime;
  // The step moves on however the sauce got there; `dropped` decides only whether the analytics
  // event is sent.
  if (Swap(pourRedSauceHereMsg, pastaReadyToServeMsg)) {
    // The first pasta's sauce mixed in by the player's own hand.
    if (firstPasta && dropped) AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_mix_done);
    return;
  }
  if (!Showing(pourWhiteSauceHere)) return;
  OnBoarding& guide = *Guide();
  guide.HideInGameOnBoarding(pourWhiteSauceHere);
  // With a food warmer the white sauce lesson has more steps and ends in SauceKept; without one it
  // ends here.
  if (Global::isFoodWarmerUnlocked.Get()) {
    guide.DisplayInGameOnBoarding(tapOnWhiteSauceAgain);
  } else {
    FinishWhitePasta(guide);
  }
}

void SauceKept() {
  if (!Showing(foodWarmerIntro)) return;
  OnBoarding& guide = *Guide();
  guide.HideInGameOnBoarding(foodWarmerIntro);
  FinishWhitePasta(guide);
}

void LevelEnded() {
  OnBoarding* guide = Guide();
  if (!guide) return;
  // Both burned sauce steps are hidden without asking which is up, since the level can end during
  // either.
  guide->HideInGameOnBoarding(sauceBurnedMsg);
  guide->HideInGameOnBoarding(dropSauceInDustbinMsg);
}

void SauceBinned() {
  if (!Showing(dropSauceInDustbinMsg)) return;
  OnBoarding& guide = *Guide();
  Global::isBurnedPastaOnBoardingDone.Set(true);  // first: the words' going reports the lesson learnt
  guide.HideInGameOnBoarding(dropSauceInDustbinMsg);
  guide.disableTimer = false;
  guide.burnedPastaFirstTime = false;
  guide.onBoardingPlaying = false;
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    // Counts on from the customers' startTime and takes no 2 s off, unlike the other lessons:
    // startTime 5 and a lesson from 30 to 45 resume the clock at 5 + 15 = 20.
    customers->ResumeClock(customers->startTime +
                           static_cast<float>(platform::Time::time() - guide.timeBeforeOnBoarding));
  }
  guide.currentBoardingID = defaultID;
}

void DessertRanOut() {
  OnBoarding* guide = Guide();
  // Either dessert's flag is enough to stop this lesson, so a player who learnt it with one is not
  // taught again with the other.
  if (!guide || guide->onBoardingPlaying || Global::isRanOutOfCheeseOnBoardingDone.Get() ||
      Global::isRanOutOfBruschettaOnBoardingDone.Get()) {
    return;
  }
  guide->onBoardingPlaying = true;
  guide->disableTimer = true;
  guide->timeBeforeOnBoarding = platform::Time::time();
  platform::Time::SetTimeScale(0);
  guide->DisplayInGameOnBoarding(ranOutOfCheeseCakes);
}

bool DessertRanOutShowing() { return Showing(ranOutOfCheeseCakes); }

void DessertRefillTried() {
  if (!Showing(ranOutOfCheeseCakes) || Global::isRanOutOfCheeseOnBoardingDone.Get() ||
      Global::isRanOutOfBruschettaOnBoardingDone.Get()) {
    return;
  }
  OnBoarding& guide = *Guide();
  guide.ResumeLevel(ranOutOfCheeseCakes);
  // Storing the one flag is enough, as the tests here and in DessertRanOut accept either.
  Global::isRanOutOfCheeseOnBoardingDone.Set(true);
  guide.currentBoardingID = defaultID;
}

void ReturnedUnserved() {
  // Each drag step, and the step that asks to pick the item up again.
  static constexpr int kBack[][2] = {{pourRedSauceHereMsg, tapNPourRedSauceMsg},
                                     {dropPastaHereMsg, pastaReadyToServeMsg},
                                     {dropCoffeeHereMsg, coffeeReadyTapAndHandOverMsg},
                                     {dropSauceInDustbinMsg, sauceBurnedMsg},
                                     {dropGarlicBreadMsg, garlicBreadReadyMsg},
                                     {pourWhiteSauceHere, whiteSauceIsReady},
                                     {foodWarmerIntro, savedByFoodWarmer}};
  // The pick step always comes from the table, whereas BackToPick prefers the remembered one. No
  // pick step is itself a drag step in the table, so one swap settles it.
  for (const auto& [drag, pick] : kBack) {
    if (Swap(drag, pick)) return;
  }
}

// onBoardingPlaying is left set, so no dessert or coin lesson slips in before the coffee
// customer's.
void CoinTapped() {
  if (!Showing(firstEarningMsg)) return;
  OnBoarding& guide = *Guide();
  guide.HideInGameOnBoarding(firstEarningMsg);
  guide.SetPanel(pastaWithRedSauceParent, false);
  // The coffee customer's lesson follows; until it shows no step is current.
  guide.currentBoardingID = defaultID;
}

int ShownCount(const char* name) {
  int n = 0;
  for (auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (node->name == name && (view.visible || view.touchable)) ++n;
  }
  return n;
}

void CoinsWaiting(Kitchen& kitchen, int piles) {
  OnBoarding* guide = Guide();
  // The count must equal coinLessonPiles exactly: with 3 set, a call with 2 or 4 piles starts
  // nothing.
  if (!guide || piles != kitchen.look.coinLessonPiles || Global::isCollectAllCoinsOnBoardingDone.Get() ||
      guide->onBoardingPlaying || (PlayMode::Current().ChefKitchen() && !kitchen.look.coinLessonInChef))
    return;
  guide->onBoardingPlaying = true;
  guide->disableTimer = true;
  guide->timeBeforeOnBoarding = platform::Time::time();
  guide->StartRoutine(guide->DisplayOnBoardingAfterDelay(collectAllCoins, 1));
  // Time stops 0.25 s from now, not at once as in DessertRanOut. The lambda must capture nothing:
  // it is gone when this statement ends, while the routine it started still runs.
  kitchen.StartRoutine([]() -> platform::Routine {
    co_await platform::Seconds(0.25);
    platform::Time::SetTimeScale(0);
  }());
}

void LevelStarted() { Street::Here().StartLevelLessons(); }

}  // namespace kalvette::lessons
