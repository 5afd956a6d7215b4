/*
 * Walks the player through the bakery's lessons by swapping one shown step for the next, keyed by
 * step id. AddSteps registers the rows, which hold each step's words, its hand and its hooks; the
 * kitchen's reports then decide which row follows. Play order is therefore in the MoveOn pairs,
 * not in the order of the rows. A lesson that plays through to its last action closes through End,
 * while the street's raspberry announcement closes itself on a tap. Street and celebrity-chef
 * event share the step ids, but part ways once the glaze lands and store separate done flags.
 */
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_step_ids.h"

#include <utility>

#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::bakery_lessons {

namespace {

using Moves = std::initializer_list<std::pair<int, int>>;

// The first move whose step shows is made.
bool MoveOn(Moves moves) {
  // Stopping at the first success matters: with pairs such as A to B and B to C in one list, going
  // on would carry a single action through two steps.
  for (const auto& [from, to] : moves) {
    if (lessons::Swap(from, to)) return true;
  }
  return false;
}

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// Builds a finder that looks up the kitchen and its ovens each time it is called, so a row can be
// registered before the kitchen exists and the hand follows the ovens' present state. The first
// active oven for which pick returns a node wins; with no kitchen or no match the finder gives
// null.
template <typename Pick>
NodeFinder Oven(Pick pick) {
  return [pick]() -> platform::Node* {
    BakeryKitchenManager* kitchen = BakeryKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (const auto& ref : kitchen->pizzaOven) {
      if (PizzaOven* oven = ref.Get(); oven && oven->node().ActiveInHierarchy()) {
        if (platform::Node* n = pick(*oven)) return n;
      }
    }
    return nullptr;
  };
}

NodeFinder FreeOven() {
  return Oven([](PizzaOven& oven) { return oven.Takes() ? &oven.node() : nullptr; });
}
// Aims at the cake inside the oven rather than at the oven itself, so the drag starts on the thing
// to be picked up.
NodeFinder BakedCake() {
  return Oven([](PizzaOven& oven) { return oven.IsBaked() ? &oven.Item() : nullptr; });
}

// The celebrity-chef event plays the bakery's first two orders with these
// same steps and ends them on its own flags.
bool ChefEvent() { return PlayMode::Current().Is(PlayModeKind::kCelebrityChef); }

// The unused parameter gives this the signature of a row's show hook. The bin stays off until End,
// or RaspberryTaken in the event, turns it on again.
void BinOff(OnBoarding&) {
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
}

// The lesson is over: the bin takes things again and the level clock goes on
// from 2 s after the lesson's customer came.
void End(int step, const Stored<Flag>& done) {
  // Without a guide nothing below runs, so the done flag is not stored either.
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    // With timeBeforeOnBoarding at 40 and the time now 65, the clock is handed 65 - 40 - 2 = 23
    // seconds.
    customers->ResumeClock(static_cast<float>(platform::Time::time() - guide->timeBeforeOnBoarding - 2));
  }
  guide->disableTimer = false;
  guide->onBoardingPlaying = false;
  guide->currentBoardingID = defaultID;
  done.Set(true);
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

// The steps of one cake, from the cream to the customer; the first cake and
// the glazed one share them with their own ids.
struct CakeSteps {
  // Filled by position and all of one type, so two ids in the wrong order would still compile and
  // give a step the wrong words and hand.
  int cream, creamDrag, pick, ovenDrag, baking, takeOut, serve;
};

// Taking and dragging are separate ids with the same words and hand, so that a held item put back
// can return to the taking step. The baking row has no hand, as the player can only wait.
void AddCakeRows(std::vector<StepRow>& rows, const CakeSteps& s) {
  const NodeFinder cream = aims::Named("ButterCream_");
  const NodeFinder plate = aims::PlateWithDish();
  const NodeFinder customer = aims::WaitingCustomer();
  rows.push_back({.id = s.cream, .text = "guideCakeCream", .hand = Drag(cream, plate)});
  rows.push_back({.id = s.creamDrag, .text = "guideCakeCream", .hand = Drag(cream, plate)});
  rows.push_back({.id = s.pick, .text = "guideCakeToOven", .hand = Drag(plate, FreeOven())});
  rows.push_back({.id = s.ovenDrag, .text = "guideCakeToOven", .hand = Drag(plate, FreeOven())});
  rows.push_back({.id = s.baking, .text = "guideCakeBakes", .advance = StepAdvance::hourglass});
  rows.push_back({.id = s.takeOut, .text = "guideCakeServe", .hand = Drag(BakedCake(), customer)});
  rows.push_back({.id = s.serve, .text = "guideCakeServe", .hand = Drag(BakedCake(), customer)});
}

constexpr CakeSteps kFirstCake{TapOnButterCream,  DragOnButterCream,  SelectTheButterCreamCake, DragOnBakersOven,
                               WaitForCakeToBake, SelectCakeFromOven, DragCakeToCustomer};
constexpr CakeSteps kGlazedCake{TapOnButterCreamAgain,  DragOnButterCreamAgain, SelectTheGlazedButterCreamCake,
                                DragOnBakersOvenAgain,  WaitForCakeToBakeAgain, SelectCakeFromOvenAgain,
                                DragCakeToCustomerAgain};

std::vector<StepRow> FirstCakeRows() {
  std::vector<StepRow> rows;
  StepRow base{
      .id = TapOnSquareBaseCake, .text = "guideCakeBase", .hand = Tap(aims::Named("Ingredient_CakeBaseSquare_"))};
  base.show = BinOff;
  rows.push_back(std::move(base));
  AddCakeRows(rows, kFirstCake);
  StepRow waffles{.id = TapHereToMakeWaffels, .text = "guideWaffles", .hand = Tap(aims::Named("Appetizer_Raw"))};
  // In the event the kitchen takes no touch after the first cake until the
  // next customer's hearts have been explained.
  waffles.hide = [](OnBoarding&) {
    if (ChefEvent() && !Global::QuilloEventHeartLossBoardingDone.Get()) Global::disableTapForQuillo = true;
  };
  rows.push_back(std::move(waffles));
  return rows;
}

std::vector<StepRow> GlazedCakeRows() {
  std::vector<StepRow> rows;
  StepRow news{.id = CanAddGlazeOnCake,
               .text = "guideGlazeNew",
               .advance = StepAdvance::tapReal,
               .next = TapOnSquareBaseCakeAgain};
  news.show = [](OnBoarding& g) {
    Global::isTapped = false;
    BinOff(g);
  };
  // The news counts as done on this tap, while the cake that follows has its own flag, stored when
  // End runs. Breaking off in between leaves only the first one set.
  news.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(CanAddGlazeOnCake);
    g.DisplayInGameOnBoarding(TapOnSquareBaseCakeAgain);
    Global::IsGlazeUnlockingOnBoardingDone.Set(true);
  };
  rows.push_back(std::move(news));
  rows.push_back({.id = TapOnSquareBaseCakeAgain,
                  .text = "guideCakeBase",
                  .hand = Tap(aims::Named("Ingredient_CakeBaseSquare_"))});
  AddCakeRows(rows, kGlazedCake);
  // These rows stand last but are played between cream and oven: LayerLanded goes from the cream
  // drag to TapOnGlaze, and from the glaze drag on to picking up the cake.
  const NodeFinder glaze = aims::Named("Glaze_");
  rows.push_back({.id = TapOnGlaze, .text = "guideCakeGlaze", .hand = Drag(glaze, aims::PlateWithDish())});
  rows.push_back({.id = DragGlazeOnCake, .text = "guideCakeGlaze", .hand = Drag(glaze, aims::PlateWithDish())});
  return rows;
}

// Raspberries are announced once, with the game stopped until the tap.
StepRow RaspberryRow() {
  StepRow row{.id = WeCanAddMeringue, .text = "guideRaspberries", .advance = StepAdvance::tapReal};
  row.show = [](OnBoarding& g) {
    platform::Time::SetTimeScale(0);
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(WeCanAddMeringue);
    Global::IsMeringueForGarnishingOnBoardingDone.Set(true);
    g.SwitchOffBoardingAndStartLevel();
  };
  // Undoes what show did. Time has to run again when the step closes, or the level would stay
  // frozen at scale 0.
  row.hide = [](OnBoarding& g) {
    platform::Time::SetTimeScale(1);
    g.onBoardingIsSkippable = false;
  };
  return row;
}

// The celebrity-chef event's glazed cake ends with the same words while the
// game runs on: the hand carries a raspberry to the cake, and the raspberry's
// landing ends the lesson (the kitchen takes touches meanwhile).
StepRow EventRaspberryRow() {
  StepRow row{.id = kEventRaspberries,
              .text = "guideRaspberries",
              .hand = Drag(aims::Named("Raspberry_"), aims::PlateWithDish())};
  row.hide = [](OnBoarding& g) { g.SwitchOffBoardingAndStartLevel(); };
  return row;
}

}  // namespace

void AddSteps() {
  StepTable::Add(FirstCakeRows());
  StepTable::Add(GlazedCakeRows());
  StepTable::Add({RaspberryRow(), EventRaspberryRow()});
}

// Both lessons open with the same tap on the square sponge tray; the id on show tells which of
// them goes on to its own cream step.
void BaseSet() { MoveOn({{TapOnSquareBaseCake, TapOnButterCream}, {TapOnSquareBaseCakeAgain, TapOnButterCreamAgain}}); }

void CreamTaken(bool glaze) {
  if (glaze) {
    MoveOn({{TapOnGlaze, DragGlazeOnCake}});
  } else {
    MoveOn({{TapOnButterCream, DragOnButterCream}, {TapOnButterCreamAgain, DragOnButterCreamAgain}});
  }
}

// Holds tells what the cake carries, not what has just landed. When glaze lands, the butter cream
// test is true again, but its two drag steps are no longer showing, so only the glaze branch acts.
void LayerLanded(const ProductManager& cake) {
  if (cake.Holds(kButterCream)) {
    MoveOn({{DragOnButterCream, SelectTheButterCreamCake}, {DragOnButterCreamAgain, TapOnGlaze}});
  }
  if (cake.Holds(kGlaze)) {
    // On the street the glazed cake goes on to the oven. In the event the raspberry step takes
    // over instead, unless the second order is already marked done, and the later steps of the
    // glazed cake are not reached.
    if (!ChefEvent()) {
      MoveOn({{DragGlazeOnCake, SelectTheGlazedButterCreamCake}});
    } else if (lessons::Showing(DragGlazeOnCake)) {
      if (OnBoarding* guide = OnBoarding::Instance()) {
        guide->HideInGameOnBoarding(DragGlazeOnCake);
        if (!Global::isQuilloSecondOrderOnBoardingDone.Get()) guide->DisplayInGameOnBoarding(kEventRaspberries);
      }
    }
  }
  // The cake must carry both glaze and raspberry, so the glaze that opens the raspberry step does
  // not end it on a cake still without fruit.
  if (ChefEvent() && cake.Holds(kGlaze) && cake.Holds(kRaspberry) && lessons::Showing(kEventRaspberries))
    End(kEventRaspberries, Global::isQuilloSecondOrderOnBoardingDone);
}

// Gives the bin back as soon as a raspberry is in the hand, ahead of End, which waits for it to
// land on the cake.
void RaspberryTaken() {
  if (!ChefEvent() || !lessons::Showing(kEventRaspberries)) return;
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

void CakePicked() {
  MoveOn({{SelectTheButterCreamCake, DragOnBakersOven}, {SelectTheGlazedButterCreamCake, DragOnBakersOvenAgain}});
}

void CakeInOven() { MoveOn({{DragOnBakersOven, WaitForCakeToBake}, {DragOnBakersOvenAgain, WaitForCakeToBakeAgain}}); }

void CakeBaked() {
  MoveOn({{WaitForCakeToBake, SelectCakeFromOven}, {WaitForCakeToBakeAgain, SelectCakeFromOvenAgain}});
}

void CakeTakenOut() {
  MoveOn({{SelectCakeFromOven, DragCakeToCustomer}, {SelectCakeFromOvenAgain, DragCakeToCustomerAgain}});
}

// The first cake leads on to the waffle iron, so its lesson stays open; serving the glazed cake
// ends the second lesson.
void CakeServed() {
  if (MoveOn({{DragCakeToCustomer, TapHereToMakeWaffels}})) return;
  if (lessons::Showing(DragCakeToCustomerAgain))
    End(DragCakeToCustomerAgain, Global::isBakerGlazeButterCakeOnBoardingDone);
}

// Street and event each store their own flag, so finishing the first order in one does not mark it
// as learnt in the other.
void WafflesStarted() {
  if (lessons::Showing(TapHereToMakeWaffels))
    End(TapHereToMakeWaffels,
        ChefEvent() ? Global::isQuilloFirstOrderOnBoardingDone : Global::isBakerFirstOrderOnBoardingDone);
}

// Each pair leads from a dragging step back to its taking step. No target is also a source here,
// so one return moves back one step. The event's raspberry step needs no pair, since one row
// covers both taking and dragging.
void ReturnedUnused() {
  MoveOn({{DragOnButterCream, TapOnButterCream},
          {DragOnBakersOven, SelectTheButterCreamCake},
          {DragCakeToCustomer, SelectCakeFromOven},
          {DragOnButterCreamAgain, TapOnButterCreamAgain},
          {DragGlazeOnCake, TapOnGlaze},
          {DragOnBakersOvenAgain, SelectTheGlazedButterCreamCake},
          {DragCakeToCustomerAgain, SelectCakeFromOvenAgain}});
}

void PlayStarted(int levelNo, int raspberryLevel) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || guide->onBoardingPlaying || !PlayMode::Current().StreetLessons()) return;
  // Any level from raspberryLevel on qualifies, not just that one: with raspberryLevel 8, level 7
  // stays quiet, and level 9 still announces the fruit if the flag is not set.
  if (Global::IsMeringueForGarnishingOnBoardingDone.Get() || levelNo < raspberryLevel) return;
  // Marked as playing before the step is displayed, so a further call meanwhile stops at the first
  // check.
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(WeCanAddMeringue);
}

}  // namespace kalvette::bakery_lessons
