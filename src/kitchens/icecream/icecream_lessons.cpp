/*
 * Fills the step table with two lessons and moves the first one along as the kitchen reports what
 * the player did. ArmLevelLessons marks the guide as playing, which the first-cone reports demand
 * before they act. Steps that only tell something move on by a tap, through their own row; steps
 * that show a hand wait for a report such as ConeTaken, which swaps the shown step for the next.
 * The freezer's step stands apart from that chain and does not need the guide to be playing.
 */
#include "kitchens/icecream/icecream_lessons.h"

#include <cstddef>
#include <utility>

#include "kitchen/kitchen.h"
#include "kitchen/product_ids.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "level/play_mode.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::icecream_lessons {

namespace {

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

NodeFinder FlossMaker() { return aims::Named("CandyFlossMaker"); }
NodeFinder FlossCone() { return aims::Named("CandyFlawsCone_", "Floss"); }
NodeFinder FirstSlot() { return aims::Named("Slot1"); }
NodeFinder FirstMaker() { return aims::Within("Slot1", "IceCreamMaker"); }
NodeFinder SourPatch() { return aims::Named("SourPatch_"); }
NodeFinder Customer() { return aims::WaitingCustomer(); }

// A step that waits for a tap on the level itself (not on the pause screen
// over it) before the next shows.
StepRow Announcement(int id, const char* text, int next) {
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  row.show = [](OnBoarding& g) {
    // Clears a tap left over from before the step showed, so it cannot stand for this step's own.
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

// Holds while the guide exists, is playing and the first cone is not yet learnt. Once the done
// flag is set, the reports below that ask this do nothing.
bool Guiding() {
  OnBoarding* guide = OnBoarding::Instance();
  return guide && guide->onBoardingPlaying && !Global::IsLevel1_IceCreamStreetOnboardinDone.Get();
}

std::vector<StepRow> FirstConeRows() {
  StepRow hello = Announcement(WelcomeToTheFloatingIslands, "guideIcecreamHello", TapOnTheCandyFlossIceCreamMaker);
  // The announcement's own show is copied before it is replaced, and the new one holds that copy
  // by value, so the tap flag and the skip flag are still set.
  auto show = hello.show;
  hello.show = [show](OnBoarding& g) {
    show(g);
    g.disableTimer = true;
    if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
  };
  std::vector<StepRow> rows;
  rows.push_back(std::move(hello));
  rows.push_back({.id = TapOnTheCandyFlossIceCreamMaker, .text = "guideIcecreamFlossMaker", .hand = Tap(FlossMaker())});
  rows.push_back({.id = WaitForCandyFloss, .text = "guideIcecreamFlossSpins", .advance = StepAdvance::hourglass});
  // This row and the next share text and hand: this one shows before the cone is picked up, the
  // next while it is held. Keeping them apart lets ReturnedUnused go back one step.
  rows.push_back(
      {.id = TapOnCandyFlossWafer, .text = "guideIcecreamConeToSlot", .hand = Drag(FlossCone(), FirstSlot())});
  rows.push_back(
      {.id = DropTheWaferConeOnTheSlot, .text = "guideIcecreamConeToSlot", .hand = Drag(FlossCone(), FirstSlot())});
  rows.push_back({.id = TapOnTheIceCreamMakerButtonStart, .text = "guideIcecreamMakerOn", .hand = Tap(FirstMaker())});
  // No swap leads here. MakerOn takes the start step away, and ScoopReady shows this one when the
  // pour is done.
  rows.push_back(
      {.id = TapOnTheIceCreamMakerButtonStop, .text = "guideIcecreamMakerOffNow", .hand = Tap(FirstMaker())});
  // The melting follows the overflow after a breath.
  StepRow overflow = Announcement(ShowIceCreamOverflowMsg, "guideIcecreamOverflow", ShowIceCreamMeltMsg);
  // When the delayed swap is refused, the overflow message is hidden here, so that it does not
  // stay up.
  overflow.advanced = [](OnBoarding& g) {
    if (!lessons::SwapLater(ShowIceCreamOverflowMsg, ShowIceCreamMeltMsg, 0.5))
      g.HideInGameOnBoarding(ShowIceCreamOverflowMsg);
  };
  rows.push_back(std::move(overflow));
  rows.push_back(Announcement(ShowIceCreamMeltMsg, "guideIcecreamMelt", AddSourPatch));
  rows.push_back(Announcement(AddSourPatch, "guideIcecreamToppings", PickTheSourPatch));
  rows.push_back({.id = PickTheSourPatch, .text = "guideIcecreamSourPatch", .hand = Drag(SourPatch(), FirstSlot())});
  rows.push_back(
      {.id = DropTheSourPatchOnIceCream, .text = "guideIcecreamSourPatch", .hand = Drag(SourPatch(), FirstSlot())});
  rows.push_back({.id = ServeIceCreamToCustomer, .text = "guideIcecreamServe", .hand = Drag(FirstSlot(), Customer())});
  return rows;
}

// The freezer's step lets the level run: a tap takes it away for good.
StepRow FridgeRow() {
  StepRow row{.id = ShowFridgeOnboarding,
              .text = "guideIcecreamFridge",
              .advance = StepAdvance::tapGame,
              .screen = StepScreen::level,
              .hand = Tap(aims::Named("Fridge_0")),
              .passTouches = true};  // the tap that takes it away is the kitchen's as well
  row.show = [](OnBoarding&) { Global::isTapped = false; };
  row.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(ShowFridgeOnboarding);
    // Kept as done on the tap itself, so LevelStarted does not show the step again.
    Global::IsIceCreamStreetFridgeOnboardingDone.Set(true);
  };
  return row;
}

}  // namespace

void AddSteps() {
  StepTable::Add(FirstConeRows());
  StepTable::Add({FridgeRow()});
}

// Looks at the level and the done flag alone, not at whether the guide is playing; ScoopReady asks
// for that separately.
bool FirstConeLevel() { return Global::levelNumber == 1 && !Global::IsLevel1_IceCreamStreetOnboardinDone.Get(); }

void FlossMakerTouched() {
  if (Guiding()) lessons::Swap(TapOnTheCandyFlossIceCreamMaker, WaitForCandyFloss);
}

void FlossReady() {
  if (Guiding()) lessons::Swap(WaitForCandyFloss, TapOnCandyFlossWafer);
}

void ConeTaken() {
  if (Guiding()) lessons::Swap(TapOnCandyFlossWafer, DropTheWaferConeOnTheSlot);
}

void ConeSet() {
  if (Guiding()) lessons::Swap(DropTheWaferConeOnTheSlot, TapOnTheIceCreamMakerButtonStart);
}

// Hides the step without showing another, because the scoop still has to fill. Nothing from this
// lesson replaces it until ScoopReady.
void MakerOn() {
  if (!Guiding() || !lessons::Showing(TapOnTheIceCreamMakerButtonStart)) return;
  if (OnBoarding* guide = OnBoarding::Instance()) guide->HideInGameOnBoarding(TapOnTheIceCreamMakerButtonStart);
}

void ScoopReady() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !FirstConeLevel() || !guide->onBoardingPlaying) return;
  guide->DisplayInGameOnBoarding(TapOnTheIceCreamMakerButtonStop);
}

// The half second lets the switched-off maker be seen before the overflow message covers it.
void MakerOff() {
  if (Guiding()) lessons::SwapLater(TapOnTheIceCreamMakerButtonStop, ShowIceCreamOverflowMsg, 0.5);
}

void SourPatchTaken() {
  if (Guiding()) lessons::Swap(PickTheSourPatch, DropTheSourPatchOnIceCream);
}

void SourPatchOn() {
  if (Guiding()) lessons::Swap(DropTheSourPatchOnIceCream, ServeIceCreamToCustomer);
}

// The cone is tried first; the sour patch is tried only when that swap reports false, so one
// return moves the lesson back by one step at most.
void ReturnedUnused() {
  if (!Guiding()) return;
  if (!lessons::Swap(DropTheWaferConeOnTheSlot, TapOnCandyFlossWafer))
    lessons::Swap(DropTheSourPatchOnIceCream, PickTheSourPatch);
}

// Ends the lesson only for the lavender cone with sour patch, on level 1, with the serve step
// showing. Another cone served meanwhile leaves the lesson where it is.
void ConeServed(int productId) {
  if (productId != ProductIds::LSp || Global::levelNumber != 1 || !Guiding()) return;
  if (lessons::Showing(ServeIceCreamToCustomer))
    lessons::FinishLesson(ServeIceCreamToCustomer, Global::IsLevel1_IceCreamStreetOnboardinDone);
}

void LevelStarted() {
  if (Global::levelNumber != 3 || PlayMode::Current().ChefKitchen() ||
      Global::IsIceCreamStreetFridgeOnboardingDone.Get())
    return;
  if (OnBoarding* guide = OnBoarding::Instance()) guide->DisplayInGameOnBoarding(ShowFridgeOnboarding);
}

}  // namespace kalvette::icecream_lessons

namespace kalvette {

void IcecreamStreet::Join() const { icecream_lessons::AddSteps(); }
void IcecreamStreet::StartLevelLessons() const { icecream_lessons::LevelStarted(); }

// Past the first level the first cone is behind the player: its lesson could
// not end anywhere else, so it is taken as learnt. On the first level the
// kitchen is held from the start for the lesson's customer.
void IcecreamStreet::ArmLevelLessons() const {
  // A city index beyond the array counts as 0 levels opened, so the lesson is not marked as
  // learnt.
  const auto city = static_cast<std::size_t>(City());
  const int opened = city < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[city] : 0;
  // Has to come before the check below: a player with level 2 open who replays level 1 is marked
  // as learnt first, and the guide is then not set playing.
  if (opened > 1) Global::IsLevel1_IceCreamStreetOnboardinDone.Set(true);
  OnBoarding* guide = OnBoarding::Instance();
  if (guide && Global::levelNumber == 1 && !Global::IsLevel1_IceCreamStreetOnboardinDone.Get())
    guide->onBoardingPlaying = true;
}

}  // namespace kalvette
