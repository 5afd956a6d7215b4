/*
 * Builds the step rows of a guided first order and moves the guide through them as play goes on. A
 * tap leads from the order row to its next step; the later rows name no next step, so the
 * kitchen's reports move the guide by naming the step to leave and the step to show. Plating a cod
 * finishes the last row, and a collected coin pile ends the guided play, which ArmLevelLessons
 * starts.
 */
#include "kitchens/fishandchips/fishandchips_lessons.h"

#include <string>

#include "kitchen/kitchen.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_step_ids.h"
#include "kitchens/fishandchips/fishandchips_street.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette {
namespace {

using namespace fishandchips;

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// The first order is told with the game held until a tap (or the back key).
StepRow OrderRow() {
  StepRow row{.id = FirstCustomerFishAndChips,
              .text = "guideFishOrder",
              .advance = StepAdvance::tapGame,
              .screen = StepScreen::level,
              .next = TapOnCod};
  // Clears any tap made before the row shows, so that it does not count as the answer; skipping is
  // allowed only between show and hide.
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

}  // namespace

namespace fishandchips_lessons {

void AddSteps() {
  std::vector<StepRow> rows;
  rows.push_back(OrderRow());
  // The tray's name ends in its level, such as CodChunk_2, so the row gives only the part that
  // stays the same.
  rows.push_back({.id = TapOnCod, .text = "guideFishCodTray", .hand = Tap(aims::Named("CodChunk_"))});
  rows.push_back(
      {.id = TapOnbeerBatter, .text = "guideFishBatter", .hand = Tap(aims::Named(std::string(kBattered) + " 0"))});
  rows.push_back({.id = WaitForFryCod, .text = "guideFishWait", .advance = StepAdvance::hourglass});
  rows.push_back({.id = TapOnPlateFishAndChips, .text = "guideFishPlate", .hand = Tap(aims::Named("PlateChunk_"))});
  rows.push_back({.id = DragCodToPlateAndServeItToCustomer,
                  .text = "guideFishPlateCod",
                  .hand = Drag(aims::Named(kCooked), aims::Named("FishPlate 0"))});
  StepTable::Add(std::move(rows));
}

void CodDipped() { lessons::Swap(TapOnCod, TapOnbeerBatter); }

void CodInPan() { lessons::Swap(TapOnbeerBatter, WaitForFryCod); }

void CodFried() { lessons::Swap(WaitForFryCod, TapOnPlateFishAndChips); }

void PlateSetOut() { lessons::Swap(TapOnPlateFishAndChips, DragCodToPlateAndServeItToCustomer); }

void CodPlated() {
  if (Global::levelNumber != 1) return;
  lessons::FinishLesson(DragCodToPlateAndServeItToCustomer, Global::Islevel_1_FishAndOnboardingDone);
}

void CoinsCollected() {
  OnBoarding* guide = OnBoarding::Instance();
  // Clearing onBoardingPlaying below makes later coin piles return here, so the second customer is
  // asked for once per guided play.
  if (!guide || !guide->onBoardingPlaying) return;
  guide->HideInGameOnBoarding(firstEarningMsg);
  guide->onBoardingPlaying = false;
  guide->spawnSecondCustomerForOnBoarding = true;
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
  lessons::ResumeCustomerClock();  // two seconds after the lesson customer came
}

}  // namespace fishandchips_lessons

// Past the first level the lesson is behind the player: it is taken as learnt.
// On the first level the kitchen is held from the start for the lesson's customer.
void FishAndChipsStreet::ArmLevelLessons() const {
  const auto city = static_cast<std::size_t>(City());
  const int opened = city < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[city] : 0;
  // Must run before the flag is read below: replaying level 1 with level 3 opened sets it, so the
  // lesson stays off. A city beyond the array counts as 0 opened.
  if (opened > 1 || Global::levelNumber > 1) Global::Islevel_1_FishAndOnboardingDone.Set(true);
  OnBoarding* guide = OnBoarding::Instance();
  if (guide && Global::levelNumber == 1 && !Global::Islevel_1_FishAndOnboardingDone.Get())
    guide->onBoardingPlaying = true;
}

}  // namespace kalvette
