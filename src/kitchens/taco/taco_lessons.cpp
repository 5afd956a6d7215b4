// The taco street's lessons, each started by the customer who first orders
// its dish: the taco with guacamole and then the chips with guacamole on the
// first level, the bowl taco, the taco with rice and the empanada where they
// open. A step that waits on a maker waits until the shell is golden.

#include "kitchens/taco/taco_lessons.h"

#include <initializer_list>
#include <utility>

#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_step_ids.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/lesson_rows.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::taco_lessons {

namespace {

using namespace taco;
using Moves = std::initializer_list<std::pair<int, int>>;

// The first move whose step shows is made.
bool MoveOn(Moves moves) {
  // One event makes at most one move. Stopping at the first swap that takes keeps a later pair
  // from carrying the lesson on from the step just opened. With no step of the list showing,
  // nothing changes and the result is false.
  for (const auto& [from, to] : moves) {
    if (lessons::Swap(from, to)) return true;
  }
  return false;
}

// A tap has one end, so the second finder stays empty; a drag needs both, from the item to where
// it goes.
HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// The manager's Source builds a source's name from a prefix and its level number. The name here
// stops before the number, since the level of the tray on show differs from player to player.
NodeFinder Tortilla() { return aims::Named("PlainTortilla_"); }

// The first shown maker of that kind in that state: an empty one to fill, a
// filled one to start.
NodeFinder MakerIn(bool bowl, TacoCooking::e_cookerState state) {
  // The search runs when the finder is called, not when the row is built: the rows are made in the
  // kitchen's Awake, before any maker has been filled. Both arguments are captured by value
  // because the finder outlives this call.
  return [bowl, state]() -> platform::Node* {
    TacoKitchenManager* kitchen = TacoKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (const auto& ref : bowl ? kitchen->appliance_BowlTacoMaker : kitchen->appliance_HardShellTacoMaker) {
      platform::Node* maker = ref.Get();
      // Makers that are still locked, beyond the owned count, or under a parent switched off for
      // the automatic cooker are inactive in the hierarchy, so the hand never points at them.
      auto* cooker = maker && maker->ActiveInHierarchy() ? maker->GetComponent<TacoCooking>() : nullptr;
      if (cooker && cooker->cookerState == state) return maker;
    }
    return nullptr;
  };
}
NodeFinder HardMaker() { return MakerIn(false, TacoCooking::e_cookerState::empty); }
NodeFinder BowlMaker() { return MakerIn(true, TacoCooking::e_cookerState::empty); }
// A maker holding a tortilla that has not been started is raw_ready. The tap steps look for that
// state, the tortilla drags for an empty maker.
NodeFinder FilledMaker(bool bowl) { return MakerIn(bowl, TacoCooking::e_cookerState::raw_ready); }
NodeFinder Guacamole() { return aims::Named("Guacamole_"); }
NodeFinder Chips() { return aims::Named("NachoItem"); }
NodeFinder Customer() { return aims::WaitingCustomer(); }

// The first taco plate set out on the counter.
NodeFinder SetOutPlate() {
  // A serving place can be open while its dish is still hidden, so the place's first child must be
  // switched on too. The place itself is returned, and it serves both as the goal of a drag and as
  // the start of the serving drag.
  return []() -> platform::Node* {
    TacoKitchenManager* kitchen = TacoKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (const auto& ref : kitchen->tacoPlates) {
      platform::Node* place = ref.Get();
      if (place && place->ActiveInHierarchy() && place->ChildCount() > 0 && place->Child(0)->ActiveSelf()) return place;
    }
    return nullptr;
  };
}

// The maker whose shell is golden; the lesson's plate step leads from it.
NodeFinder GoldenShell() {
  // What is returned is the shell, not its cooker, so the drag starts on the object to be picked
  // up. CookersInUse keeps the search to the set being played with, makers or automatic cooker;
  // bowl shells and burnt ones are passed over.
  return []() -> platform::Node* {
    TacoKitchenManager* kitchen = TacoKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (TacoCooking* c : kitchen->CookersInUse())
      if (c->IsHardShell() && c->cookerState != TacoCooking::e_cookerState::burnt)
        if (platform::Node* shell = c->ReadyShell(); shell && shell->ActiveInHierarchy()) return shell;
    return nullptr;
  };
}

// The tap flag is shared by the whole game, so it is cleared as the step opens; a tap made earlier
// must not still be standing when the step begins.
void Skippable(OnBoarding& g) {
  Global::isTapped = false;
  g.onBoardingIsSkippable = true;
}
void NotSkippable(OnBoarding& g) { g.onBoardingIsSkippable = false; }

// The hard-shell makers take no touch while the bowl maker is taught; after
// it, those that stand empty or filled take touches again (a busy maker
// keeps its own switched off until its shell is taken).
void HardMakersTouchable(bool on) {
  TacoKitchenManager* kitchen = TacoKitchenManager::instance();
  if (!kitchen) return;
  for (const auto& ref : kitchen->appliance_HardShellTacoMaker) {
    platform::Node* maker = ref.Get();
    auto* box = maker ? maker->GetComponent<platform::Collider>() : nullptr;
    auto* cooker = maker ? maker->GetComponent<TacoCooking>() : nullptr;
    if (!box || !cooker) continue;
    // Switching off reaches every hard-shell maker, switching on just the idle ones. With one
    // maker empty and one cooking, a call with true enables the first and leaves the second as it
    // is.
    const bool idle = cooker->cookerState == TacoCooking::e_cookerState::empty ||
                      cooker->cookerState == TacoCooking::e_cookerState::raw_ready;
    if (!on || idle) box->SetEnabled(on);
  }
}

// A lesson that ends with its last tap wait: the kitchen is the player's again.
StepRow EndingRow(int id, const char* text, const Stored<Flag>& done) {
  // The next step is defaultID, which means none, so the tap leads nowhere further and the hook
  // closes the lesson. The flag is captured by reference and must outlive the step table; the
  // callers pass members of Global.
  StepRow row = HeldTapRow(id, text, defaultID);
  row.advanced = [id, &done](OnBoarding&) { lessons::FinishLesson(id, done); };
  return row;
}

// Two lessons share this list, and no step leads from CollectCoinsTaco to LetsMakeSomeChips: the
// second begins when its dish is ordered. Each drag has two rows with the same text and hand, one
// for picking up and one for dropping, so the step can fall back when the item is let go
// elsewhere.
std::vector<StepRow> FirstLevelRows() {
  std::vector<StepRow> rows;
  rows.push_back(HeldTapRow(LetsStartCookingTaco, "tacoGuideHello", DragPlainTortilla));
  rows.push_back({.id = DragPlainTortilla, .text = "tacoGuideTortilla", .hand = Drag(Tortilla(), HardMaker())});
  rows.push_back({.id = ReleasePlainTortilla, .text = "tacoGuideTortilla", .hand = Drag(Tortilla(), HardMaker())});
  rows.push_back({.id = TapOnHardShellTacoMaker, .text = "tacoGuideTapMaker", .hand = Tap(FilledMaker(false))});
  // Nothing is asked of the player here; ShellReady moves the lesson on.
  rows.push_back(WaitRow(WaitFortacoToBeReady, "tacoGuideShellCooks"));
  rows.push_back({.id = TapOnPlates, .text = "tacoGuidePlate", .hand = Tap(aims::Named("TacoPlatesChunk"))});
  rows.push_back({.id = DragTacoOnPlate, .text = "tacoGuideShellOnPlate", .hand = Drag(GoldenShell(), SetOutPlate())});
  rows.push_back({.id = DragTacoOnPlate2, .text = "tacoGuideShellOnPlate", .hand = Drag(GoldenShell(), SetOutPlate())});
  // Despite its name this step shows a drag: it is the pick-up half of the pair, and
  // GuacamoleTaken leads to the drop half.
  rows.push_back({.id = TapOnGuacamole, .text = "tacoGuideGuacamole", .hand = Drag(Guacamole(), SetOutPlate())});
  rows.push_back({.id = DragGuacamoleOnPlate, .text = "tacoGuideGuacamole", .hand = Drag(Guacamole(), SetOutPlate())});
  rows.push_back({.id = TacoIsReadyToServe, .text = "tacoGuideServeTaco", .hand = Drag(SetOutPlate(), Customer())});
  rows.push_back({.id = CollectCoinsTaco, .text = "tacoGuideCoins", .hand = Tap(aims::CoinPile())});

  StepRow chips = HeldTapRow(LetsMakeSomeChips, "tacoGuideChipsHello", TapOnChipsMaker);
  // The second customer came: from now on the chips maker is the player's outside the lesson too.
  chips.show = [](OnBoarding& g) {
    // Assigning show replaces whatever hook the row had, so the skippable setting has to be made
    // here as well.
    Skippable(g);
    Global::tacoSecondCustomerCame.Set(true);
  };
  rows.push_back(std::move(chips));
  rows.push_back({.id = TapOnChipsMaker, .text = "tacoGuideChipsMaker", .hand = Tap(aims::Named("Chips_Maker"))});
  rows.push_back(WaitRow(WaitForChipsToCook, "tacoGuideChipsCook"));
  rows.push_back(HeldTapRow(AddGuacamoleOnChips, "tacoGuideChipsReady", DragGuacamoleOnChips));
  rows.push_back({.id = DragGuacamoleOnChips, .text = "tacoGuideChipsDip", .hand = Drag(Guacamole(), Chips())});
  rows.push_back({.id = ReleaseGuacamoleOnChips, .text = "tacoGuideChipsDip", .hand = Drag(Guacamole(), Chips())});
  rows.push_back({.id = ChipsIsReadyToServe, .text = "tacoGuideServeChips", .hand = Drag(Chips(), Customer())});
  return rows;
}

std::vector<StepRow> BowlRows() {
  std::vector<StepRow> rows;
  StepRow hello = HeldTapRow(customerOrderedBowlTaco, "tacoGuideBowlHello", dragPlainTortillaOnBowlTacoMaker);
  hello.show = [](OnBoarding& g) {
    Skippable(g);
    // The makers stay off from this greeting until the ending step is hidden, so the tortilla
    // can't be taken to the wrong kind of maker meanwhile.
    HardMakersTouchable(false);
  };
  rows.push_back(std::move(hello));
  rows.push_back(
      {.id = dragPlainTortillaOnBowlTacoMaker, .text = "tacoGuideBowlTortilla", .hand = Drag(Tortilla(), BowlMaker())});
  rows.push_back({.id = dragPlainTortillaOnBowlTacoMakerAgain,
                  .text = "tacoGuideBowlTortilla",
                  .hand = Drag(Tortilla(), BowlMaker())});
  rows.push_back({.id = tapOnBowlTacoMaker, .text = "tacoGuideBowlTap", .hand = Tap(FilledMaker(true))});
  StepRow end = EndingRow(tacoBowlMakerEnding, "tacoGuideBowlEnd", Global::tacoLevel7OnBoardingDone);
  end.hide = [](OnBoarding& g) {
    // This hook also replaces the row's own, so it must end the skippable setting itself before
    // giving the makers back.
    NotSkippable(g);
    HardMakersTouchable(true);
  };
  rows.push_back(std::move(end));
  return rows;
}

std::vector<StepRow> RiceRows() {
  // One finder serves both drag rows; each row takes its own copy.
  const NodeFinder rice = aims::Named("MexicanRice_");
  std::vector<StepRow> rows;
  rows.push_back(HeldTapRow(LetsCookSomeMexicanRice, "tacoGuideRiceHello", TapOnRiceCookerToStartCooking));
  // There is no waiting step for the rice: RiceCooked leads straight from this tap to the plates.
  rows.push_back(
      {.id = TapOnRiceCookerToStartCooking, .text = "tacoGuideRicePot", .hand = Tap(aims::Named("MexicanRiceMaker"))});
  // It looks the same as the first lesson's plate step but has its own id, by which PlateSetOut
  // tells whether a shell or rice comes next.
  rows.push_back({.id = TapOnPlates2, .text = "tacoGuidePlate", .hand = Tap(aims::Named("TacoPlatesChunk"))});
  rows.push_back({.id = DragMexicanRiceOnPlate, .text = "tacoGuideRiceOnPlate", .hand = Drag(rice, SetOutPlate())});
  rows.push_back({.id = DragMexicanRiceOnPlate2, .text = "tacoGuideRiceOnPlate", .hand = Drag(rice, SetOutPlate())});
  rows.push_back(
      EndingRow(NowYouCanServeRiceWithTaco, "tacoGuideRiceEnd", Global::isTacoStreetLevel14MexicanRiceOnBoardingDone));
  return rows;
}

// A lesson of a single step: it has no tap to go on, and starting the oven ends it through
// EmpanadaOvenStarted.
StepRow EmpanadaRow() {
  StepRow row{.id = customerEmpanadaIntro,
              .text = "tacoGuideEmpanada",
              .screen = StepScreen::level,
              .hand = Tap(aims::Named("Empanada_Oven"))};
  row.show = Skippable;
  row.hide = NotSkippable;
  return row;
}

// The drop steps, each with the step that asks to pick its item up.
constexpr std::pair<int, int> kDrops[] = {{ReleasePlainTortilla, DragPlainTortilla},
                                          {DragTacoOnPlate2, DragTacoOnPlate},
                                          {DragGuacamoleOnPlate, TapOnGuacamole},
                                          {ReleaseGuacamoleOnChips, DragGuacamoleOnChips},
                                          {dragPlainTortillaOnBowlTacoMakerAgain, dragPlainTortillaOnBowlTacoMaker},
                                          {DragMexicanRiceOnPlate2, DragMexicanRiceOnPlate}};

bool Chef() { return PlayMode::Current().ChefKitchen(); }

// A lesson that ends on something the player did: no step is current after it.
void End(int step, const Stored<Flag>& done) {
  // The flag is stored first, then the current step is cleared by hand, because no tap leads on to
  // defaultID as it does in EndingRow.
  lessons::FinishLesson(step, done);
  if (OnBoarding* guide = OnBoarding::Instance()) guide->currentBoardingID = defaultID;
}

}  // namespace

void AddSteps() {
  std::vector<StepRow> rows = FirstLevelRows();
  // The elements of a braced list are const, so each group is taken as a copy; the rows can then
  // be moved out of that copy.
  for (std::vector<StepRow> more : {BowlRows(), RiceRows()})
    for (StepRow& row : more) rows.push_back(std::move(row));
  rows.push_back(EmpanadaRow());
  StepTable::Add(std::move(rows));
}

// Each entry pairs a dish with the first step of its lesson. The flags are passed by address, so
// whoever reads them sees the value of that moment and not the one at the time of this call.
std::vector<OrderLesson> OrderLessons() {
  return {
      {.productId = kHstG, .done = &Global::isTacoStreetLevel1TacoOnBoardingDone, .stepIndex = LetsStartCookingTaco},
      {.productId = kChpG, .done = &Global::isTacoStreetLevel1ChipsOnBoardingDone, .stepIndex = LetsMakeSomeChips},
      {.productId = kBwlt, .done = &Global::tacoLevel7OnBoardingDone, .stepIndex = customerOrderedBowlTaco},
      {.productId = kHstMr,
       .done = &Global::isTacoStreetLevel14MexicanRiceOnBoardingDone,
       .stepIndex = LetsCookSomeMexicanRice},
      {.productId = kEmpanadaDish, .done = &Global::tacoLevel18OnBoardingDone, .stepIndex = customerEmpanadaIntro},
  };
}

// These are the same five flags as in OrderLessons; a lesson added there must be added here too,
// or this turns true before it has been played.
bool AllDone() {
  return Global::isTacoStreetLevel1TacoOnBoardingDone.Get() && Global::isTacoStreetLevel1ChipsOnBoardingDone.Get() &&
         Global::tacoLevel7OnBoardingDone.Get() && Global::isTacoStreetLevel14MexicanRiceOnBoardingDone.Get() &&
         Global::tacoLevel18OnBoardingDone.Get();
}

void LevelStarted() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || Chef()) return;
  const int level = Global::levelNumber;
  // An unlock level of zero or less counts as not reached. For an ingredient that opens at 14,
  // level 13 gives false and level 14 true.
  auto reached = [level](int ingredient) {
    const int opens = street_rows::UnlockLevel(kCity, IngredientRow(RowOf(ingredient)));
    return opens > 0 && level >= opens;
  };
  // The first lesson still to come, if this level is where it is taught.
  const bool due = !Global::isTacoStreetLevel1TacoOnBoardingDone.Get() ||
                   (!Global::tacoLevel7OnBoardingDone.Get() && level > 6) ||
                   (!Global::isTacoStreetLevel14MexicanRiceOnBoardingDone.Get() && reached(kMexicanRice)) ||
                   (!Global::tacoLevel18OnBoardingDone.Get() && reached(kEmpanada));
  // This marks the level as a teaching one without showing a step; that waits for the order. The
  // chips flag needs no test of its own: Served stores the taco flag along with it, so a level
  // left between the two lessons starts again from the taco.
  if (due) guide->onBoardingPlaying = true;
}

void TortillaTaken() {
  // The tortilla is shared by two lessons, so the bowl's step is tried when the hard-shell one
  // isn't showing.
  if (!lessons::SwapKeeping(DragPlainTortilla, ReleasePlainTortilla))
    lessons::SwapKeeping(dragPlainTortillaOnBowlTacoMaker, dragPlainTortillaOnBowlTacoMakerAgain);
}

void TortillaLoaded(bool bowl) {
  // The moves start from the drop steps, so TortillaTaken must have come first. Outside the lesson
  // neither step shows and the call does nothing.
  if (bowl)
    lessons::Swap(dragPlainTortillaOnBowlTacoMakerAgain, tapOnBowlTacoMaker);
  else
    lessons::Swap(ReleasePlainTortilla, TapOnHardShellTacoMaker);
}

void MakerStarted(bool bowl) {
  // The bowl lesson goes to its ending as soon as the maker starts, while the hard-shell one waits
  // for the shell, which it still has to plate.
  if (bowl)
    lessons::Swap(tapOnBowlTacoMaker, tacoBowlMakerEnding);
  else
    lessons::Swap(TapOnHardShellTacoMaker, WaitFortacoToBeReady);
}

void ShellReady() {
  if (!Chef()) lessons::Swap(WaitFortacoToBeReady, TapOnPlates);
}

void PlateSetOut() {
  // This must come before the move below: once that has run, TapOnPlates no longer shows and the
  // shell would be left to burn.
  if (lessons::Showing(TapOnPlates)) {
    // The lesson's shell is done now, and burns no more while it is taught.
    if (TacoKitchenManager* kitchen = TacoKitchenManager::instance())
      for (TacoCooking* c : kitchen->CookersInUse())
        if (c->IsHardShell() && c->ReadyShell() && c->cookerState != TacoCooking::e_cookerState::burnt)
          c->FinishTacoCookingForOnBoarding();
  }
  MoveOn({{TapOnPlates, DragTacoOnPlate}, {TapOnPlates2, DragMexicanRiceOnPlate}});
}

void ShellTaken() { lessons::SwapKeeping(DragTacoOnPlate, DragTacoOnPlate2); }

void GuacamoleTaken() {
  // Guacamole goes on the taco and on the chips; the step showing decides which lesson moves.
  if (!lessons::SwapKeeping(TapOnGuacamole, DragGuacamoleOnPlate))
    lessons::SwapKeeping(DragGuacamoleOnChips, ReleaseGuacamoleOnChips);
}

void RiceTouched() { lessons::SwapKeeping(DragMexicanRiceOnPlate, DragMexicanRiceOnPlate2); }

void RiceCooked() { lessons::Swap(TapOnRiceCookerToStartCooking, TapOnPlates2); }

void ChipsStarted() { lessons::Swap(TapOnChipsMaker, WaitForChipsToCook); }

void ChipsReady() {
  if (!Chef()) lessons::Swap(WaitForChipsToCook, AddGuacamoleOnChips);
}

void EmpanadaOvenStarted() {
  // The oven is started in ordinary play too. Without this test, End would store the flag and
  // clear the current step each time.
  if (lessons::Showing(customerEmpanadaIntro)) End(customerEmpanadaIntro, Global::tacoLevel18OnBoardingDone);
}

// The first customer's coins: the lesson lets the chips customer in, and
// holds on until that second order is served.
void CoinsCollected() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !lessons::Showing(CollectCoinsTaco)) return;
  // The taco flag is not stored here but in Served, with the chips. Both step ids are cleared, so
  // no step is current until the chips order starts its own lesson.
  lessons::ResumeCustomerClock();
  guide->HideInGameOnBoarding(CollectCoinsTaco);
  guide->spawnSecondCustomerForOnBoarding = true;
  guide->currentBoardingID = defaultID;
  guide->previousBoardingID = defaultID;
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

void Landed(int ingredient) {
  // Only these three landings move a lesson; a bowl shell or another filling falls to the default
  // and changes nothing.
  switch (ingredient) {
    case kHardShell:
      lessons::Swap(DragTacoOnPlate2, TapOnGuacamole);
      break;
    case kGuacamole:
      MoveOn({{DragGuacamoleOnPlate, TacoIsReadyToServe}, {ReleaseGuacamoleOnChips, ChipsIsReadyToServe}});
      break;
    case kMexicanRice:
      lessons::Swap(DragMexicanRiceOnPlate2, NowYouCanServeRiceWithTaco);
      break;
    default:
      break;
  }
}

void ReleaseEnded() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) return;
  // A drop step still showing goes back to its pick-up step, for example DragTacoOnPlate2 to
  // DragTacoOnPlate. If the item landed and Landed or TortillaLoaded has moved the lesson on, the
  // new step is no drop step and stays.
  for (const auto& [drop, pick] : kDrops)
    if (lessons::Swap(drop, pick)) break;
  guide->previousBoardingID = defaultID;
}

void Served(int productId) {
  if (!OnBoarding::Instance() || Chef()) return;
  if (productId == kHstG) {
    // Serving the taco stores nothing; the lesson goes on to the coins and then the chips.
    lessons::Swap(TacoIsReadyToServe, CollectCoinsTaco);
  } else if (productId == kChpG && lessons::Showing(ChipsIsReadyToServe)) {
    Global::isTacoStreetLevel1TacoOnBoardingDone.Set(true);
    End(ChipsIsReadyToServe, Global::isTacoStreetLevel1ChipsOnBoardingDone);
  }
}

bool MakerOpen(bool bowl) {
  // With no step running, or in the chef challenge, makers work freely. While a step runs, a maker
  // opens just for its own tap step, so during WaitFortacoToBeReady both kinds are closed.
  if (!TutorialStepRunning() || Chef()) return true;
  return bowl ? lessons::Showing(tapOnBowlTacoMaker) : lessons::Showing(TapOnHardShellTacoMaker);
}

bool LoadOpen(bool bowl) {
  if (!TutorialStepRunning() || Chef()) return true;
  // The drop step shows after the tortilla has been taken, so during a lesson a maker accepts it
  // at that point and not while the pick-up step shows.
  return bowl ? lessons::Showing(dragPlainTortillaOnBowlTacoMakerAgain) : lessons::Showing(ReleasePlainTortilla);
}

bool ChipsMakerOpen() {
  // Unlike the two checks above, this one doesn't ask whether a step is running: outside the chef
  // challenge the chips maker stays shut until the second customer has come or the chips lesson is
  // done.
  return Chef() || Global::tacoSecondCustomerCame.Get() || Global::isTacoStreetLevel1ChipsOnBoardingDone.Get();
}

}  // namespace kalvette::taco_lessons
