/*
 * Builds the step rows of two guided lessons and moves the shown step along as the kitchen reports
 * what the player did. AddSteps puts both lessons into the shared StepTable, and each handler
 * after it names the step that must be showing and the one that follows. A pick-up is taught by
 * two steps, one to take the item and one to place it, and kDrops leads back from the second to
 * the first. The stored flags TeachBratwurstDone and TeachRostiDone mark a lesson as learnt;
 * ArmLevelLessons brings them up to date before it decides whether to hold the kitchen.
 */
#include "kitchens/alpine/alpine_lessons.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_street.h"
#include "level/play_mode.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/lesson_rows.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::alpine_lessons {

namespace {

using namespace alpine;

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// The lesson's plate is the first one the stack sets out.
NodeFinder LessonPlate() { return aims::Named("Plate 0"); }

// A step that holds the game until tapped away; the first of a lesson also
// stops the level's clock.
StepRow Announcement(int id, const char* text, int next, bool holdsClock) {
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapReal, .next = next};
  // holdsClock is captured by value because the row outlives this call.
  row.show = [holdsClock](OnBoarding& g) {
    if (holdsClock) g.disableTimer = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // Only the skip mark is undone here. disableTimer stays as show left it, so hiding the
  // announcement does not restart the clock.
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

// The lesson's last word: a tap hands the kitchen back to the player.
StepRow LastWord(int id, const char* text, const Stored<Flag>& done) {
  StepRow row = Announcement(id, text, defaultID, false);
  // done is held by reference, so it must outlive the step table; the callers pass flags from
  // Global.
  row.advanced = [id, &done](OnBoarding&) { lessons::FinishLesson(id, done); };
  return row;
}

std::vector<StepRow> BratwurstRows() {
  const NodeFinder bun = aims::Named("PretzelBun_");
  const NodeFinder sausage = aims::Named("Sausage_Cooked");
  const NodeFinder ketchup = aims::Named("Ketchup_");
  std::vector<StepRow> rows;
  rows.push_back(Announcement(HelloWillTeachHowToMakeBratwurst, "alpineGuideHello", WeWillNeedToPrepareSausage, true));
  // This row names no next step: SwitchPressed moves the lesson on. The same goes for the rows up
  // to the last word, each with its own handler.
  rows.push_back({.id = WeWillNeedToPrepareSausage, .text = "alpineGuideMaker", .hand = Tap(aims::Named("Switch_"))});
  rows.push_back(WaitRow(ItWillTakeAMoment, "alpineGuideMakerWait"));
  rows.push_back(
      {.id = SausageIsNowReadyTapToCook, .text = "alpineGuideToPan", .hand = Tap(aims::Named("SausageRaw_"))});
  rows.push_back(WaitRow(WaitUntilItIsRoasted, "alpineGuideRoasting"));
  rows.push_back({.id = TapHereOnPlate, .text = "alpineGuidePlate", .hand = Tap(aims::Named("PlateChunk"))});
  // The take and place rows share text and hand, so the guide reads the same while the bun is
  // held; only the id tells which of the two is showing.
  rows.push_back({.id = TapHereToTakeOnePretzelBun, .text = "alpineGuideBun", .hand = Drag(bun, LessonPlate())});
  rows.push_back({.id = PlacePretzelBunHere, .text = "alpineGuideBun", .hand = Drag(bun, LessonPlate())});
  rows.push_back({.id = TakeSausageFromPan, .text = "alpineGuideSausage", .hand = Drag(sausage, LessonPlate())});
  rows.push_back({.id = PlaceSausageHere, .text = "alpineGuideSausage", .hand = Drag(sausage, LessonPlate())});
  rows.push_back({.id = CustomerAlsoWantsKetchup, .text = "alpineGuideKetchup", .hand = Drag(ketchup, LessonPlate())});
  rows.push_back({.id = PlaceKetchupHere, .text = "alpineGuideKetchup", .hand = Drag(ketchup, LessonPlate())});
  rows.push_back(LastWord(BratwurstIsReadyToServe, "alpineGuideBratwurstReady", Global::TeachBratwurstDone));
  return rows;
}

std::vector<StepRow> RostiRows() {
  const NodeFinder cheese = aims::Named("Emmental cheese_");
  // The name fits only until the cheese is in: CheeseMeltedInto renames the rosti to Rosti_Ready.
  const NodeFinder rosti = aims::Named("Rosti_Cooked");
  std::vector<StepRow> rows;
  rows.push_back(Announcement(YouHaveUnlockedRosti, "alpineGuideRostiHello", TapaOnGratedPotatoToStartCooking, true));
  rows.push_back({.id = TapaOnGratedPotatoToStartCooking,
                  .text = "alpineGuideGratedPotato",
                  .hand = Tap(aims::Named("RostiTray_"))});
  rows.push_back(WaitRow(ItWillBeCookedInFewSeconds, "alpineGuideRostiWait"));
  rows.push_back(
      {.id = GratedPotatoIsReadyNowWeCanPutCheese, .text = "alpineGuideCheese", .hand = Drag(cheese, rosti)});
  rows.push_back({.id = PlaceCheeseHere, .text = "alpineGuideCheese", .hand = Drag(cheese, rosti)});
  rows.push_back({.id = PlacePlateHere, .text = "alpineGuidePlate", .hand = Tap(aims::Named("PlateChunk"))});
  rows.push_back(LastWord(RostiIsReadyToServe, "alpineGuideRostiReady", Global::TeachRostiDone));
  return rows;
}

bool Teaching(const Stored<Flag>& done) { return !PlayMode::Current().ChefKitchen() && !done.Get(); }

// Each pair gives the place step first, then the take step it falls back to. A sausage returned
// during PlaceSausageHere (248) brings back TakeSausageFromPan (247). A new drag step needs its
// pair here too.
constexpr lessons::DragStep kDrops[] = {{PlacePretzelBunHere, TapHereToTakeOnePretzelBun},
                                        {PlaceSausageHere, TakeSausageFromPan},
                                        {PlaceKetchupHere, CustomerAlsoWantsKetchup},
                                        {PlaceCheeseHere, GratedPotatoIsReadyNowWeCanPutCheese}};

}  // namespace

void AddSteps() {
  StepTable::Add(BratwurstRows());
  StepTable::Add(RostiRows());
}

void SwitchPressed() { lessons::Swap(WeWillNeedToPrepareSausage, ItWillTakeAMoment); }

void SausageMade() {
  if (!Global::TeachBratwurstDone.Get()) lessons::Swap(ItWillTakeAMoment, SausageIsNowReadyTapToCook);
}

void PanStarted(int ingredient) {
  if (ingredient == kSausage) lessons::Swap(SausageIsNowReadyTapToCook, WaitUntilItIsRoasted);
  if (ingredient == kRosti) lessons::Swap(TapaOnGratedPotatoToStartCooking, ItWillBeCookedInFewSeconds);
}

// Both the step and the flag must agree, so a pan that finishes outside the lesson's wait step
// changes nothing.
void Cooked(int ingredient) {
  if (ingredient == kSausage && Teaching(Global::TeachBratwurstDone))
    lessons::Swap(WaitUntilItIsRoasted, TapHereOnPlate);
  if (ingredient == kRosti && Teaching(Global::TeachRostiDone))
    lessons::Swap(ItWillBeCookedInFewSeconds, GratedPotatoIsReadyNowWeCanPutCheese);
}

// Both lessons ask for a tap on the same stack. The result of the first Swap tells whether the
// bratwurst lesson took it; otherwise the rosti lesson is tried, where the plate leads straight to
// the last word.
void PlateSetOut() {
  if (lessons::Swap(TapHereOnPlate, TapHereToTakeOnePretzelBun)) return;
  lessons::Swap(PlacePlateHere, RostiIsReadyToServe);
}

void Taken(int ingredient) {
  switch (ingredient) {
    case kPretzelBun:
      lessons::SwapKeeping(TapHereToTakeOnePretzelBun, PlacePretzelBunHere);
      break;
    case kSausage:
      if (!Global::TeachBratwurstDone.Get()) lessons::SwapKeeping(TakeSausageFromPan, PlaceSausageHere);
      break;
    case kKetchup:
      lessons::SwapKeeping(CustomerAlsoWantsKetchup, PlaceKetchupHere);
      break;
    case kCheese:
      if (!Global::TeachRostiDone.Get()) lessons::SwapKeeping(GratedPotatoIsReadyNowWeCanPutCheese, PlaceCheeseHere);
      break;
    default:
      break;
  }
}

// The order is fixed as bun, sausage, ketchup. Ketchup that lands while the sausage is still asked
// for does not advance the lesson. Cheese is not handled here, since its step waits for
// CheeseMelted.
void Landed(int ingredient) {
  if (ingredient == kPretzelBun) lessons::Swap(PlacePretzelBunHere, TakeSausageFromPan);
  if (ingredient == kSausage) lessons::Swap(PlaceSausageHere, CustomerAlsoWantsKetchup);
  if (ingredient == kKetchup) lessons::Swap(PlaceKetchupHere, BratwurstIsReadyToServe);
}

void CheeseMelted() {
  if (!PlayMode::Current().ChefKitchen()) lessons::Swap(PlaceCheeseHere, PlacePlateHere);
}

void ReturnedUnused() { lessons::BackToPick(kDrops); }

}  // namespace kalvette::alpine_lessons

namespace kalvette {

// A lesson whose level is behind the player (opened past it, or played past
// it) is taken as learnt: the bratwurst past the first level, the rosti past
// its twelfth. On a lesson's own level the kitchen is held from the start for
// the lesson's customer.
void AlpineStreet::ArmLevelLessons() const {
  const auto city = static_cast<std::size_t>(City());
  // A city beyond the end of the array counts as having no level opened.
  const int opened = city < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[city] : 0;
  // Replaying level 1 with level 5 opened gives 5, so the bratwurst counts as learnt and the
  // kitchen is not held. At level 12 with nothing later opened, 12 is not past 12 and the rosti is
  // still taught.
  const int reached = std::max(opened, Global::levelNumber);
  if (reached > 1) Global::TeachBratwurstDone.Set(true);
  if (reached > 12) Global::TeachRostiDone.Set(true);
  // The flags above are stored even when there is no guide to hold the kitchen.
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  if ((Global::levelNumber == 1 && !Global::TeachBratwurstDone.Get()) ||
      (Global::levelNumber == 12 && !Global::TeachRostiDone.Get()))
    guide->onBoardingPlaying = true;
}

}  // namespace kalvette
