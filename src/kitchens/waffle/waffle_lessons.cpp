/*
 * Lays out the guided steps of the waffle street and moves the lesson on as the player acts.
 * AddSteps puts rows of text and hand aims into the step table; the calls that report an action
 * then offer from-to pairs of steps to MoveOn, so a step's id must agree between its row and its
 * pairs. ArmLevelLessons raises onBoardingPlaying for a lesson level whose stored flag is unset,
 * and DishServed finishes that lesson at its last dish. The dome notice stands apart: ShowDomes
 * opens it and its own row closes it.
 */
#include "kitchens/waffle/waffle_lessons.h"

#include <array>
#include <utility>

#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "level/play_mode.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::waffle_lessons {

namespace {

using Moves = std::initializer_list<std::pair<int, int>>;

// The first move whose step shows is made.
bool MoveOn(Moves moves) {
  // Stopping at the first success keeps one action to one move; otherwise a later pair that starts
  // at the step just shown could move it again.
  for (const auto& [from, to] : moves) {
    if (lessons::Swap(from, to)) return true;
  }
  return false;
}

// A tap has one place, so the second finder stays empty. Both helpers store finders to be called
// rather than nodes, so a row can be built before its objects are in the scene.
HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

NodeFinder Maker() { return aims::Named("WaffleMaker"); }
NodeFinder TopWaffle() { return aims::Named("Waffle_"); }
NodeFinder Board() { return aims::Named("WaffleSlab"); }
NodeFinder Plates() { return aims::Named("PlateChunk_"); }
NodeFinder PlateWithDish() { return aims::PlateWithDish(); }
NodeFinder Customer() { return aims::WaitingCustomer(); }

// A step that waits for a tap on the level screen (not on the pause screen over it) before the next shows.
StepRow Announcement(int id, const char* text, int next) {
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  // Clearing the tap mark here keeps a tap made before the step showed from counting as its
  // answer.
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // Undoes what show set, so the guide is skippable only while the announcement is up.
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

// With the bin's collider off, the player cannot throw away what the lesson still needs. Without a
// current kitchen this does nothing.
void BinOff(OnBoarding&) {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
}

std::vector<StepRow> FirstWaffleRows() {
  StepRow hello = Announcement(FirstCustomerInWaffleStreet, "guideWaffleHello", TapOnWaffleMaker);
  // The announcement's own show is copied out before it is replaced, and captured by value: the
  // new one can run it first without calling itself, and it outlives the local row.
  auto show = hello.show;
  hello.show = [show](OnBoarding& g) {
    show(g);
    BinOff(g);
  };
  std::vector<StepRow> rows;
  rows.push_back(std::move(hello));
  rows.push_back({.id = TapOnWaffleMaker, .text = "guideWaffleMaker", .hand = Tap(Maker())});
  rows.push_back({.id = WaitForWaffleToCook, .text = "guideWaffleBakes", .advance = StepAdvance::hourglass});
  // Picking up and putting down are two steps with the same text and hand. WaffleTaken moves from
  // the first to the second, and ReturnedUnused moves back if the waffle is not laid down.
  rows.push_back({.id = DragWaffleToTable, .text = "guideWaffleToBoard", .hand = Drag(TopWaffle(), Board())});
  rows.push_back({.id = PlaceWaffleOnTable, .text = "guideWaffleToBoard", .hand = Drag(TopWaffle(), Board())});
  const NodeFinder chocolate = aims::Named("ChocolateSyrup_");
  rows.push_back({.id = DragChocolateSyrup, .text = "guideWaffleSyrup", .hand = Drag(chocolate, Board())});
  rows.push_back({.id = DragChocolateSyrupOnWaffle, .text = "guideWaffleSyrup", .hand = Drag(chocolate, Board())});
  // This step names its successor, as the tap itself moves it on; the drag steps around it wait
  // for a call such as SyrupOnBoard or PlateSet.
  rows.push_back(Announcement(WaffleIsReady, "guideWaffleReady", TapOnWafflePlate));
  rows.push_back({.id = TapOnWafflePlate, .text = "guideWafflePlate", .hand = Tap(Plates())});
  rows.push_back({.id = DragWaffleToPlate, .text = "guideWaffleOnPlate", .hand = Drag(Board(), aims::Named("Plate0"))});
  rows.push_back(
      {.id = PlaceWaffleOnPlate, .text = "guideWaffleOnPlate", .hand = Drag(Board(), aims::Named("Plate0"))});
  // The last step of the lesson has no successor: DishServed finishes it when the right dish
  // reaches a customer.
  rows.push_back({.id = ServeWaffleToCustomer, .text = "guideWaffleServe", .hand = Drag(PlateWithDish(), Customer())});
  return rows;
}

std::vector<StepRow> IceCreamWaffleRows() {
  const NodeFinder iceCream = aims::Named("IceCream_");
  const NodeFinder strawberry = aims::Named("StrawberrySyrup_");
  std::vector<StepRow> rows;
  // No announcement opens this lesson, so its first step shuts the bin itself.
  StepRow first{.id = TapOnIceCream_Level15, .text = "guideWaffleIceCream", .hand = Tap(iceCream)};
  first.show = BinOff;
  rows.push_back(std::move(first));
  rows.push_back({.id = PrepareSomeWaffle_Level15, .text = "guideWaffleMaker", .hand = Tap(Maker())});
  rows.push_back({.id = WaitWaffleForCooking_Level15, .text = "guideWaffleBakes", .advance = StepAdvance::hourglass});
  rows.push_back({.id = DragWaffleOnTable_Level15, .text = "guideWaffleToBoard", .hand = Drag(TopWaffle(), Board())});
  rows.push_back({.id = PlaceWaffleToTable_Level15, .text = "guideWaffleToBoard", .hand = Drag(TopWaffle(), Board())});
  rows.push_back({.id = DragStrawberySyrupOnTable_Level15,
                  .text = "guideWaffleStrawberrySyrup",
                  .hand = Drag(strawberry, Board())});
  rows.push_back({.id = PlaceStrawberySyrupOnTable_Level15,
                  .text = "guideWaffleStrawberrySyrup",
                  .hand = Drag(strawberry, Board())});
  rows.push_back(Announcement(DishReady_level15, "guideWaffleReady", TapOnPlateChuck_level15));
  rows.push_back({.id = TapOnPlateChuck_level15, .text = "guideWafflePlate", .hand = Tap(Plates())});
  rows.push_back(
      {.id = DragWaffleToPlate_level15, .text = "guideWaffleOnPlate", .hand = Drag(Board(), aims::Named("Plate0"))});
  rows.push_back(
      {.id = PlaceWaffleOnPlate_level15, .text = "guideWaffleOnPlate", .hand = Drag(Board(), aims::Named("Plate0"))});
  rows.push_back(
      {.id = ServeWaffleToCustomer_level15, .text = "guideWaffleServe", .hand = Drag(PlateWithDish(), Customer())});
  return rows;
}

std::vector<StepRow> IceCreamDishRows() {
  // The dish has no waffle, so the lesson goes from the ice cream straight to the syrup and never
  // aims at the maker.
  const NodeFinder blueberry = aims::Named("BlueberrySyrup_");
  std::vector<StepRow> rows;
  StepRow first{.id = TapOnIceCreamAgain, .text = "guideWaffleIceCreamDish", .hand = Tap(aims::Named("IceCream_"))};
  first.show = BinOff;
  rows.push_back(std::move(first));
  rows.push_back({.id = DragBlueberrySyrup, .text = "guideWaffleBlueberrySyrup", .hand = Drag(blueberry, Board())});
  rows.push_back(
      {.id = DragBlueberrySyrupOnTable, .text = "guideWaffleBlueberrySyrup", .hand = Drag(blueberry, Board())});
  // One step sets out a plate, puts the dish on it and serves it: the hand
  // shows whichever of the three comes next.
  auto laid = [] {
    // Tells whether the first plate place is in use. A kitchen, place or PlateDetails that is
    // absent counts as no plate, which sends the hand to the clean plates.
    WaffleKitchenManager* kitchen = WaffleKitchenManager::instance();
    if (!kitchen || kitchen->slab.empty() || !kitchen->slab[0]) return false;
    auto* details = kitchen->slab[0]->GetComponent<PlateDetails>();
    return details && !details->isEmpty;
  };
  auto stacked = [] {
    WaffleKitchenManager* kitchen = WaffleKitchenManager::instance();
    return kitchen && kitchen->Board() && !kitchen->Board()->IsBare();
  };
  // With no plate out the hand starts at the clean plates; with a plate out and a stack on the
  // board, at the board; once the board is bare, at the plated dish. The finders are captured by
  // value because they are called after this function has returned.
  const NodeFinder from = [laid, stacked, plates = Plates(), board = Board(), dish = PlateWithDish()] {
    if (!laid()) return plates();
    return stacked() ? board() : dish();
  };
  // The condition reads as (no plate, or a stack on the board). Both of those moves end at Plate0,
  // and only the third ends at the customer.
  const NodeFinder to = [laid, stacked, plate = aims::Named("Plate0"), customer = Customer()] {
    return !laid() || stacked() ? plate() : customer();
  };
  rows.push_back({.id = DragIceCreamDishToCustomer, .text = "guideWaffleIceCreamPlate", .hand = Drag(from, to)});
  return rows;
}

void End(int step, const Stored<Flag>& done) { lessons::FinishLesson(step, done); }

// The domes are announced with the clock held until the tap.
StepRow DomeRow() {
  StepRow row{
      .id = DomePlate, .text = "guideWaffleDomes", .advance = StepAdvance::tapGame, .screen = StepScreen::level};
  row.show = [](OnBoarding& g) {
    g.disableTimer = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // No step follows this one, so the tap must undo everything here: hide the step, let the clock
  // run, lower onBoardingPlaying and give the bin its collider back. Leaving out the clock or the
  // flag would keep the level held after the notice is gone.
  row.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(DomePlate);
    g.disableTimer = false;
    g.onBoardingPlaying = false;
    Global::isLevel_5_OnboardingInWaffleStreetDone.Set(true);
    if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
  };
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

}  // namespace

void AddSteps() {
  StepTable::Add(FirstWaffleRows());
  StepTable::Add(IceCreamWaffleRows());
  StepTable::Add(IceCreamDishRows());
  StepTable::Add({DomeRow()});
}

// Gives way to a guide that is already playing and to modes without street lessons. It does not
// look at the stored flag that the tap sets.
void ShowDomes() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || guide->onBoardingPlaying || !PlayMode::Current().StreetLessons()) return;
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(DomePlate);
}

// The pairs serve the lessons of level 1 and level 15, whose steps have separate ids, so the level
// need not be checked here.
void MakerStarted() {
  MoveOn({{TapOnWaffleMaker, WaitForWaffleToCook}, {PrepareSomeWaffle_Level15, WaitWaffleForCooking_Level15}});
}

void BatchReady() {
  MoveOn({{WaitForWaffleToCook, DragWaffleToTable}, {WaitWaffleForCooking_Level15, DragWaffleOnTable_Level15}});
}

void WaffleTaken() {
  MoveOn({{DragWaffleToTable, PlaceWaffleOnTable}, {DragWaffleOnTable_Level15, PlaceWaffleToTable_Level15}});
}

void WaffleOnBoard() {
  MoveOn({{PlaceWaffleOnTable, DragChocolateSyrup}, {PlaceWaffleToTable_Level15, DragStrawberySyrupOnTable_Level15}});
}

// The syrup's id is checked before the step, so lifting strawberry while the lesson asks for
// chocolate leaves the step as it is.
void SyrupTaken(int id) {
  if (id == kChocolateSyrup) MoveOn({{DragChocolateSyrup, DragChocolateSyrupOnWaffle}});
  if (id == kStrawberrySyrup) MoveOn({{DragStrawberySyrupOnTable_Level15, PlaceStrawberySyrupOnTable_Level15}});
  if (id == kBlueberrySyrup) MoveOn({{DragBlueberrySyrup, DragBlueberrySyrupOnTable}});
}

// Chocolate and strawberry lead to an announcement, while blueberry leads straight to the combined
// step that plates and serves the dish.
void SyrupOnBoard(int id) {
  if (id == kChocolateSyrup) MoveOn({{DragChocolateSyrupOnWaffle, WaffleIsReady}});
  if (id == kStrawberrySyrup) MoveOn({{PlaceStrawberySyrupOnTable_Level15, DishReady_level15}});
  if (id == kBlueberrySyrup) MoveOn({{DragBlueberrySyrupOnTable, DragIceCreamDishToCustomer}});
}

// In level 15 the next step comes after a delay of 0.7, in level 25 at once; the early return
// keeps one tap from being offered to both lessons.
void IceCreamTapped() {
  if (lessons::SwapLater(TapOnIceCream_Level15, PrepareSomeWaffle_Level15, 0.7)) return;
  MoveOn({{TapOnIceCreamAgain, DragBlueberrySyrup}});
}

// Level 25 has no pair here or in the two stack calls below, because its last step covers plating
// and chooses its aim by itself.
void PlateSet() {
  MoveOn({{TapOnWafflePlate, DragWaffleToPlate}, {TapOnPlateChuck_level15, DragWaffleToPlate_level15}});
}

void StackTaken() {
  MoveOn({{DragWaffleToPlate, PlaceWaffleOnPlate}, {DragWaffleToPlate_level15, PlaceWaffleOnPlate_level15}});
}

void StackPlated() {
  MoveOn({{PlaceWaffleOnPlate, ServeWaffleToCustomer}, {PlaceWaffleOnPlate_level15, ServeWaffleToCustomer_level15}});
}

// Each pair reverses one from WaffleTaken, SyrupTaken or StackTaken. A new pair there needs its
// reverse here, or the guide would go on asking the player to put down something no longer held.
void ReturnedUnused() {
  MoveOn({{PlaceWaffleOnTable, DragWaffleToTable},
          {DragChocolateSyrupOnWaffle, DragChocolateSyrup},
          {PlaceWaffleOnPlate, DragWaffleToPlate},
          {DragBlueberrySyrupOnTable, DragBlueberrySyrup},
          {PlaceWaffleToTable_Level15, DragWaffleOnTable_Level15},
          {PlaceStrawberySyrupOnTable_Level15, DragStrawberySyrupOnTable_Level15},
          {PlaceWaffleOnPlate_level15, DragWaffleToPlate_level15}});
}

void DishServed(int productId) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) return;
  struct Ending {
    int dish;
    int step;
    int level;
    const Stored<Flag>* done;
  };
  // Dish, step and level must all agree. Product 272 served in level 1 while ServeWaffleToCustomer
  // shows ends that lesson; the same product in level 15 ends nothing.
  const Ending endings[] = {
      {272, ServeWaffleToCustomer, 1, &Global::isLevel_1_OnboardingInWaffleStreetDone},
      {360, ServeWaffleToCustomer_level15, 15, &Global::isLevel_15_OnboardingInWaffleStreetDone},
      {312, DragIceCreamDishToCustomer, 25, &Global::isLevel_25_OnboardingInWaffleStreetDone},
  };
  for (const Ending& e : endings) {
    if (productId == e.dish && lessons::Showing(e.step) && Global::levelNumber == e.level) {
      End(e.step, *e.done);
      return;
    }
  }
}

}  // namespace kalvette::waffle_lessons

namespace kalvette {

// A first-order lesson's level holds the kitchen from the start for its
// customer: a waffle baked before the order would leave the lesson asking for
// a maker that is already full. The domes hold the game themselves when shown.
void WaffleStreet::ArmLevelLessons() const {
  struct LessonLevel {
    int level;
    const Stored<Flag>* done;
  };
  const LessonLevel lessons[] = {{1, &Global::isLevel_1_OnboardingInWaffleStreetDone},
                                 {15, &Global::isLevel_15_OnboardingInWaffleStreetDone},
                                 {25, &Global::isLevel_25_OnboardingInWaffleStreetDone}};
  OnBoarding* guide = OnBoarding::Instance();
  for (const LessonLevel& l : lessons) {
    // Only the flag is raised, and no step is shown here. While it is up, ShowDomes returns
    // without doing anything.
    if (guide && Global::levelNumber == l.level && !l.done->Get()) guide->onBoardingPlaying = true;
  }
}

}  // namespace kalvette
