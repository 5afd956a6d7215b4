/*
 * Leads the player through the street's first two pizzas as a chain of numbered guide steps.
 * FirstPizzaRows and OlivePizzaRows describe the steps, AddSteps puts them in the step table, and
 * OrderLessons ties each lesson to the product that opens it. LevelStart raises onBoardingPlaying,
 * StartFirstPizza or StartOlivePizza shows a step when the customer orders, and the functions
 * named after player actions swap the showing step for the next until Served calls Finish. The
 * place in a lesson is kept in the shared OnBoarding object, so these calls depend on the order in
 * which the kitchen makes them.
 */
#include "kitchens/pizza/pizza_lessons.h"

#include <initializer_list>
#include <utility>

#include "analytics/analytics_manager.h"
#include "appliances/pizza_oven.h"
#include "customers/customer_handler.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_reports.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::pizza_lessons {

namespace {

using Event = AnalyticsManager::AnalyticsEventName;

constexpr int kFirstPizza = 12;  // round with cheese
constexpr int kOlivePizza = 13;  // round with cheese and olives

// Can be null, so callers that may run without a guide test the result before using it.
OnBoarding* Guide() { return OnBoarding::Instance(); }

InGameBoardingIDs Id(int step) { return static_cast<InGameBoardingIDs>(step); }

bool EventMode() { return PlayMode::Current().IsChefEvent(); }

// Sends an event at most once per stored marker. The marker is set here, so code that needs to
// know whether this is the first time must read it before calling.
void Once(const Stored<Flag>& marker, Event event) {
  if (marker.Get()) return;
  marker.Set(true);
  AnalyticsManager::SendAnalyticsEvent(event);
}

// The level clock runs again two seconds after the lesson customer came.
void RestartClock(const OnBoarding& guide) {
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    // With timeBeforeOnBoarding at 100 and the time now 130, ResumeClock gets 28.
    customers->ResumeClock(static_cast<float>(platform::Time::time() - guide.timeBeforeOnBoarding - 2));
  }
}

void Bin(bool on) {
  PizzaKitchenManager* kitchen = PizzaKitchenManager::instance();
  if (!kitchen) return;
  if (on) {
    kitchen->EnableDustBinCollider();
  } else {
    kitchen->DisableDustBinCollider();
  }
}

// Shows the next step and remembers it as the one a failed drag comes back to.
void SwapKeeping(int from, int to, int kept) {
  if (lessons::Swap(from, to)) Guide()->previousBoardingID = kept;
}

// Moves on from whichever step of the pairs shows now.
void SwapAny(std::initializer_list<std::pair<int, int>> pairs) {
  for (const auto& [from, to] : pairs) {
    // Stopping at the first swap keeps one action to one step, even if a later pair starts from
    // the step just shown.
    if (lessons::Swap(from, to)) return;
  }
}

// A step the lesson moves on from, and what its first passing ever reports.
struct ReportedStep {
  // Step ids from PizzaStep; the row does nothing unless from is the step showing.
  int from, to;
  const Stored<Flag>& once;
  Event event;
  bool keep = false;  // the new step is the one a failed drag comes back to
};

// Moves on from whichever of the steps shows now and reports it the first time.
bool SwapReporting(std::initializer_list<ReportedStep> steps) {
  for (const ReportedStep& step : steps) {
    // The report below is tied to a swap that really happened, so an action done out of turn
    // neither moves the lesson nor uses up its marker.
    if (!lessons::Swap(step.from, step.to)) continue;
    if (step.keep) Guide()->previousBoardingID = step.to;
    Once(step.once, step.event);
    return true;
  }
  return false;
}

// --- what the hand points at ---

platform::Node* FirstOven(bool baked) {
  PizzaKitchenManager* kitchen = PizzaKitchenManager::instance();
  if (!kitchen) return nullptr;
  for (auto& ref : kitchen->pizzaOven) {
    PizzaOven* oven = ref.Get();
    // Locked ovens and ovens hidden in the scene are passed over, so the hand points only at one
    // the player can see and use. The first match in list order wins.
    if (!oven || !oven->isUnlocked || !oven->node().ActiveInHierarchy()) continue;
    // A drag out of the oven begins at the pizza, so this gives the oven's item; a drag into a
    // free oven ends at the oven's own node.
    if (baked && oven->IsBaked()) return &oven->Item();
    if (!baked && oven->isEmpty()) return &oven->node();
  }
  return nullptr;
}

// The search runs when the finder is called, not when the rows are built. A node looked up while
// building the table would go stale as soon as ovens fill or unlock.
NodeFinder FreeOven() {
  return [] { return FirstOven(false); };
}
NodeFinder BakedPizza() {
  return [] { return FirstOven(true); };
}

NodeFinder FreeSlab() {
  return []() -> platform::Node* {
    PizzaKitchenManager* kitchen = PizzaKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (auto& ref : kitchen->slab) {
      platform::Node* plate = ref.Get();
      auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
      // A slab must have its PlateDetails, be empty and unlocked, and be active in the scene; if
      // no slab qualifies the finder gives null.
      if (details && details->isEmpty && details->isUnlocked && plate->ActiveInHierarchy()) return plate;
    }
    return nullptr;
  };
}

// A tap has a single place, so the second finder stays empty.
HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// --- the steps ---

// One pizza from dough to the oven, the rows the two pizza lessons share in shape.
struct MakeSteps {
  // Step ids in the order the rows are added. pick asks for the pizza to be lifted and drag shows
  // while it is in the hand; both carry the same text and hand, and differ only so that
  // PickedFromSlab and WentBack can move between them. wait has no hand because the player has
  // nothing to do.
  int base, cheese, pick, drag, wait;
};

// Appends exactly five rows, the base row first. Both callers count on this when they change the
// base row afterwards, so a row added or moved here means changing them too.
void AddMaking(std::vector<StepRow>& rows, const MakeSteps& s, int baseGroup) {
  const NodeFinder pizza = aims::PlateWithDish();
  const NodeFinder cheese = aims::Named("PizzaCheese_");
  StepRow base{.id = s.base, .text = "pizzaGuideBase", .hand = Tap(aims::Named("Ingredient_PizzaBaseRound_"))};
  // Zero stands for no group; FirstPizzaRows passes it and sets two groups itself.
  if (baseGroup != 0) base.groups = {baseGroup};
  rows.push_back(std::move(base));
  rows.push_back({.id = s.cheese, .text = "pizzaGuideCheese", .hand = Drag(cheese, pizza)});
  rows.push_back({.id = s.pick, .text = "pizzaGuideOven", .hand = Drag(pizza, FreeOven())});
  rows.push_back({.id = s.drag, .text = "pizzaGuideOven", .hand = Drag(pizza, FreeOven())});
  rows.push_back({.id = s.wait, .text = "pizzaGuideBaking"});
}

std::vector<StepRow> FirstPizzaRows() {
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  AddMaking(rows,
            {roundPizzatapOnTheBaseMsg, roundPizzaAddSomeCheeseMsg, roundPizzaReadyForBakingMsg,
             roundPizzaPlaceInTheOvenMsg, roundPizzaIsBakingMsg},
            0);
  rows.front().groups = {roundPizzaParent, roundPizzaFirstOrderParent};
  rows.front().hide = [](OnBoarding&) {
    // Read before Once sets the same marker, so the container entry is raised only the first time.
    if (Global::IsFTUE029_L2_FTUETapOnPizzaBase_Done.Get()) return;
    Global::ftue_temp_container[2] = true;
    Once(Global::IsFTUE029_L2_FTUETapOnPizzaBase_Done, PizzaReport::ftue_l2_taponpizzabase_done);
  };
  rows.push_back({.id = roundPizzaIsDoneBakingMsg, .text = "pizzaGuideTakeOut", .hand = Drag(BakedPizza(), customer)});
  rows.push_back({.id = roundPizzaReadyToServeMsg, .text = "pizzaGuideServe", .hand = Drag(BakedPizza(), customer)});
  rows.push_back({.id = roundPizzacollectMoneyMsg,
                  .text = "guideTakeCoins",
                  .hand = Tap(aims::CoinPile()),
                  .hideGroups = {roundPizzaFirstOrderParent, roundPizzaParent}});
  rows.push_back({.id = chickenWingsCookingMsg,
                  .text = "pizzaGuideWings",
                  .hand = Tap(aims::Named("Appetizer_Raw")),
                  .groups = {chickenWingsParent},
                  .hideGroups = {chickenWingsParent}});
  AddMaking(rows,
            {pizzaInAdvanceBakeMsg, pizzaInAdvanceAddCheeseMsg, pizzaInAdvancePlaceInOvenMsg, pizzaInAdvanceDragMsg,
             pizzaInAdvancewaitMsg},
            pizzaInAdvanceBakeParent);
  // Finds the base row AddMaking has just added: nine rows came before it and five were added, so
  // 14 - 5 gives index 9, pizzaInAdvanceBakeMsg. The reference holds only until the next
  // push_back, which may move the rows, so all changes through it come before that.
  StepRow& ahead = rows[rows.size() - 5];
  ahead.text = "pizzaGuideAhead";
  ahead.hide = [](OnBoarding&) {
    Once(Global::IsFTUE038_L2_FTUETapOnPizzaBase2_Done, PizzaReport::ftue_l2_tap_on_pizzaBase2_done);
  };
  rows.push_back({.id = pizzaInAdvanceReadyMsg, .text = "pizzaGuideKeep", .hand = Drag(BakedPizza(), FreeSlab())});
  rows.push_back(
      {.id = pizzaInAdvancePlaceItOnTheTableTopMsg, .text = "pizzaGuideKeep", .hand = Drag(BakedPizza(), FreeSlab())});
  // Here the hand starts from the slab, not the oven, because the pizza baked ahead has been
  // waiting there.
  rows.push_back({.id = pizzaInAdvanceAnotherCustomerMsg,
                  .text = "pizzaGuideNext",
                  .hand = Drag(aims::PlateWithDish(), customer),
                  .hideGroups = {pizzaInAdvanceBakeParent}});
  return rows;
}

std::vector<StepRow> OlivePizzaRows() {
  const NodeFinder customer = aims::WaitingCustomer();
  const NodeFinder olives = aims::Named("Olive_");
  const NodeFinder pizza = aims::PlateWithDish();
  std::vector<StepRow> rows;
  // The two olive rows are added after these five, although the player meets them between cheese
  // and oven. The swaps name steps by id, so the order of play is set in the action functions and
  // not by the order of rows.
  AddMaking(rows,
            {tomatoSaucePizzaBaseSelectMsg, tomatoSaucePizzaAddCheeseMsg, tomatoSaucePizzaPizzaInOvenMsg,
             tomatoSaucePizzaDragMsg, tomatoSaucePizzaWaitMsg},
            tomatoSauceParent);
  rows.front().text = "pizzaGuideOliveStart";
  rows.push_back(
      {.id = tomatoSaucePizzaAddTomatoSauceToPizzaMsg, .text = "pizzaGuideOlive", .hand = Drag(olives, pizza)});
  rows.push_back({.id = putOliveOnPizza, .text = "pizzaGuideOlive", .hand = Drag(olives, pizza)});
  rows.push_back(
      {.id = tomatoSaucePizzaPizzaReadyMsg, .text = "pizzaGuideTakeOut", .hand = Drag(BakedPizza(), customer)});
  rows.push_back(
      {.id = tomatoSaucePizzaServeToTheCustomerMsg, .text = "pizzaGuideServe", .hand = Drag(BakedPizza(), customer)});
  return rows;
}

// --- the lesson customers ---

void StartFirstPizza(OnBoarding& guide) {
  Global::pizzaFirstOrder = true;
  // The bin stays off from here until Finish turns it on again, including the wait between the two
  // customers of this lesson.
  Bin(false);
  // One lesson serves two customers. KeptOnCounter leaves 109 in previousBoardingID, so the second
  // order goes on at step 110; with any other value the lesson begins at 92.
  const bool second = guide.previousBoardingID == pizzaInAdvancePlaceItOnTheTableTopMsg;
  guide.DisplayInGameOnBoarding(Id(second ? pizzaInAdvanceAnotherCustomerMsg : roundPizzatapOnTheBaseMsg));
}

void StartOlivePizza(OnBoarding& guide) {
  Bin(false);
  guide.DisplayInGameOnBoarding(Id(tomatoSaucePizzaBaseSelectMsg));
}

// The lesson is over: the kitchen and the clock are the player's again.
void Finish(OnBoarding& guide, int step, const Stored<Flag>& done) {
  guide.HideInGameOnBoarding(Id(step));
  guide.disableTimer = false;
  guide.spawnSecondCustomerForOnBoarding = false;
  done.Set(true);
  guide.onBoardingPlaying = false;
  Bin(true);
  // StartFirstPizza and PickedFromSlab read 109 here as a pizza waiting on the counter, so a value
  // left behind would make a later order look like the second customer's.
  guide.previousBoardingID = defaultID;
  guide.currentBoardingID = defaultID;
  RestartClock(guide);
}

}  // namespace

void AddSteps() {
  StepTable::Add(FirstPizzaRows());
  StepTable::Add(OlivePizzaRows());
}

// The done flags are the ones Finish sets and LevelStart reads, so all three must name the same
// flag for a lesson.
std::vector<OrderLesson> OrderLessons() {
  return {
      {.productId = kFirstPizza,
       .done = &Global::isPizzaFirstOrderOnBoardingDone,
       .stepIndex = kFirstPizza,
       .show = StartFirstPizza},
      {.productId = kOlivePizza,
       .done = &Global::isPizzaBakeWithOliveOnBoardingDone,
       .stepIndex = kOlivePizza,
       .show = StartOlivePizza},
  };
}

void LevelStart() {
  OnBoarding* guide = Guide();
  // The chef challenge has no lesson customers, so a lesson armed there would hold the kitchen for good.
  if (!guide || EventMode() || Global::cityID != 1) return;
  // This lesson is armed on level 1 only, while the olive lesson can be armed on its unlock level
  // or any later one until it is done. With an unlock level of 5, a player who reaches level 7
  // without finishing it is still taught there.
  const bool firstPizza = Global::levelNumber == 1 && !Global::isPizzaFirstOrderOnBoardingDone.Get();
  const int oliveLevel = street_rows::UnlockLevel(1, IngredientRow(PizzaKitchenManager::oliveRow));
  const bool olives = Global::PizzaOliveUnlocked.Get() != 0 && Global::levelNumber >= oliveLevel &&
                      !Global::isPizzaBakeWithOliveOnBoardingDone.Get();
  // Only arms the lesson; no step shows until an order calls the lesson's show function.
  if (firstPizza || olives) guide->onBoardingPlaying = true;
}

bool CounterTakesPizza() {
  OnBoarding* guide = Guide();
  // onBoardingPlaying stays true until Finish, so the answer is no at every other step, such as
  // 98, where the baked pizza has to go to the customer.
  return !guide || !guide->onBoardingPlaying || lessons::Showing(pizzaInAdvancePlaceItOnTheTableTopMsg);
}

// The first two pairs send no report here because their base rows do it in their hide callbacks;
// the olive lesson's base row has none, so its report is sent with the swap.
void BaseLaid() {
  SwapAny(
      {{roundPizzatapOnTheBaseMsg, roundPizzaAddSomeCheeseMsg}, {pizzaInAdvanceBakeMsg, pizzaInAdvanceAddCheeseMsg}});
  SwapReporting({{tomatoSaucePizzaBaseSelectMsg, tomatoSaucePizzaAddCheeseMsg,
                  Global::IsFTUE049_L2_FTUETapOnPizzaBase3_Done, PizzaReport::ftue_l2_tap_on_pizzaBase3_done}});
}

// Called with all that lies on the pizza, so cheese is still found when olives land. That does no
// harm: at step 115 no cheese row matches and the olive row moves on to 116. Cheese landing at 113
// leads to 114, which the olive row does not start from, so one call never skips a step.
void ToppingsChanged(const ProductManager& pizza) {
  if (pizza.Holds(pizza_ids::kCheese)) {
    SwapReporting({{roundPizzaAddSomeCheeseMsg, roundPizzaReadyForBakingMsg,
                    Global::IsFTUE030_L2_FTUEPutSomeCheese_Done, PizzaReport::ftue_l2_put_some_cheese_done, true},
                   {pizzaInAdvanceAddCheeseMsg, pizzaInAdvancePlaceInOvenMsg,
                    Global::IsFTUE039_L2_FTUEPutSomeCheese2_Done, PizzaReport::ftue_l2_put_some_cheese2_done, true},
                   {tomatoSaucePizzaAddCheeseMsg, tomatoSaucePizzaAddTomatoSauceToPizzaMsg,
                    Global::IsFTUE050_L2_FTUEPutSomeCheese3_Done, PizzaReport::ftue_l2_put_some_cheese3_done}});
  }
  if (pizza.Holds(pizza_ids::kOlive)) {
    SwapReporting({{putOliveOnPizza, tomatoSaucePizzaPizzaInOvenMsg, Global::IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done,
                    PizzaReport::ftue_l2_add_some_tomato_sauce_done, true}});
  }
}

// Taking olives moves 114 to 115, and only from 115 does ToppingsChanged accept them as done.
void OliveTrayTouched() { SwapKeeping(tomatoSaucePizzaAddTomatoSauceToPizzaMsg, putOliveOnPizza, putOliveOnPizza); }

void PickedFromSlab() {
  // The pizza kept on the counter, taken for the customer who came for it.
  if (OnBoarding* guide = Guide(); guide && guide->previousBoardingID == pizzaInAdvancePlaceItOnTheTableTopMsg)
    Once(Global::IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart,
         PizzaReport::ftue_l2_pizza2_serve_to_customer_dragStart);
  // Lifting the kept pizza at step 110 matches no row, so that step stays up until Served ends the
  // lesson.
  SwapReporting(
      {{roundPizzaReadyForBakingMsg, roundPizzaPlaceInTheOvenMsg, Global::IsFTUE031_L2_FTUEPutItInTheOven_DragStart,
        PizzaReport::ftue_l2_put_it_in_the_oven_dragStart},
       {pizzaInAdvancePlaceInOvenMsg, pizzaInAdvanceDragMsg, Global::IsFTUE040_L2_FTUEPutItInTheOven2_DragStart,
        PizzaReport::ftue_l2_put_it_in_the_oven2_dragStart},
       {tomatoSaucePizzaPizzaInOvenMsg, tomatoSaucePizzaDragMsg, Global::IsFTUE052_L2_FTUEPutItInTheOven3_DragStart,
        PizzaReport::ftue_l2_put_it_in_the_oven3_dragStart}});
}

// Leaves only from the drag steps, so PickedFromSlab must have run first: 94 to 95 on lifting,
// then 95 to 96 here.
void PutInOven() {
  SwapReporting({{roundPizzaPlaceInTheOvenMsg, roundPizzaIsBakingMsg, Global::IsFTUE032_L2_FTUEPutItInTheOven_Done,
                  PizzaReport::ftue_l2_put_it_in_the_oven_done},
                 {pizzaInAdvanceDragMsg, pizzaInAdvancewaitMsg, Global::IsFTUE041_L2_FTUEPutItInTheOven2_Done,
                  PizzaReport::ftue_l2_put_it_in_the_oven2_done},
                 {tomatoSaucePizzaDragMsg, tomatoSaucePizzaWaitMsg, Global::IsFTUE053_L2_FTUEPutItInTheOven3_Done,
                  PizzaReport::ftue_l2_put_it_in_the_oven3_done}});
}

void Baked() {
  SwapReporting({{roundPizzaIsBakingMsg, roundPizzaIsDoneBakingMsg, Global::IsFTUE033_L2_FTUEPizzaBaking_Done,
                  PizzaReport::ftue_l2_pizza_baking_done},
                 {pizzaInAdvancewaitMsg, pizzaInAdvanceReadyMsg, Global::IsFTUE042_L2_FTUEPizzaBaking2_Done,
                  PizzaReport::ftue_l2_pizza_baking2_done},
                 {tomatoSaucePizzaWaitMsg, tomatoSaucePizzaPizzaReadyMsg, Global::IsFTUE054_L2_FTUEPizzaBaking3_Done,
                  PizzaReport::ftue_l2_pizza_baking3_done}});
}

void Burnt() { Once(Global::IsFTUE056_L2_FTUENonLinearPizzaBurned, PizzaReport::ftue_l2_nonLinear_pizzaBurned); }

void TakenFromOven() {
  Once(Global::IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart, PizzaReport::ftue_l2_pizza_serve_to_customer_dragStart);
  // The pizza baked ahead goes to a slab, not to a customer. Step 109 is also the one at which
  // CounterTakesPizza allows that and from which KeptOnCounter goes on.
  if (lessons::Swap(pizzaInAdvanceReadyMsg, pizzaInAdvancePlaceItOnTheTableTopMsg)) {
    Once(Global::IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart,
         PizzaReport::ftue_l2_pizza2_drag_to_empty_slot_dragStart);
    Once(Global::IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done, PizzaReport::ftue_l2_pizza2_drag_to_empty_slot_done);
    return;
  }
  SwapAny({{roundPizzaIsDoneBakingMsg, roundPizzaReadyToServeMsg},
           {tomatoSaucePizzaPizzaReadyMsg, tomatoSaucePizzaServeToTheCustomerMsg}});
}

// The pizza baked ahead waits on the counter: the next customer may come in.
void KeptOnCounter() {
  if (!lessons::Showing(pizzaInAdvancePlaceItOnTheTableTopMsg)) return;
  OnBoarding& guide = *Guide();
  // Must be recorded because the current step is cleared below; it is all that tells
  // StartFirstPizza where to go on.
  guide.previousBoardingID = pizzaInAdvancePlaceItOnTheTableTopMsg;
  guide.HideInGameOnBoarding(Id(pizzaInAdvancePlaceItOnTheTableTopMsg));
  guide.currentBoardingID = defaultID;  // the lesson goes on holding the kitchen until the customer orders
  guide.disableTimer = false;
  // Lets in the customer whose order shows step 110; Finish lowers the flag again.
  guide.spawnSecondCustomerForOnBoarding = true;
  RestartClock(guide);
}

void Served() {
  OnBoarding* guide = Guide();
  if (!guide || !guide->onBoardingPlaying) return;
  // Serving the first pizza does not end the lesson, as coins, wings and the pizza baked ahead
  // still follow. Only steps 110 and 120 lead to Finish.
  if (lessons::Showing(roundPizzaReadyToServeMsg)) {
    SwapReporting(
        {{roundPizzaReadyToServeMsg, roundPizzacollectMoneyMsg, Global::IsFTUE035_L2_FTUEPizzaServeToCustomer_Done,
          PizzaReport::ftue_l2_pizza_serve_to_customer_done}});
  } else if (lessons::Showing(pizzaInAdvanceAnotherCustomerMsg)) {
    Finish(*guide, pizzaInAdvanceAnotherCustomerMsg, Global::isPizzaFirstOrderOnBoardingDone);
    Once(Global::IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done, PizzaReport::ftue_l2_pizza2_serve_to_customer_done);
  } else if (lessons::Showing(tomatoSaucePizzaServeToTheCustomerMsg)) {
    Finish(*guide, tomatoSaucePizzaServeToTheCustomerMsg, Global::isPizzaBakeWithOliveOnBoardingDone);
    // Has to come before Once, which sets the marker tested here.
    if (!Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done.Get()) Global::ftue_temp_container[3] = true;
    Once(Global::IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done, PizzaReport::ftue_l2_pizzaservetocustomer3_done);
    // No olive row names this panel in hideGroups, as the last row of the first lesson does with
    // its own, so it is closed by hand.
    guide->SetPanel(tomatoSauceParent, false);
  }
}

void CoinTapped() {
  if (!lessons::Showing(roundPizzacollectMoneyMsg)) return;
  Once(Global::IsFTUE036_L2_FTUECollectTip_Done, PizzaReport::ftue_l2_collect_tip_done);
  // While the wings are still locked the fryer is away, and the lesson goes straight on to the pizza baked ahead.
  const bool fryer = aims::Named("Appetizer_Raw")() != nullptr;
  // Goes from 99 to 101 when the raw wings' basket is found, otherwise straight to 103, the step
  // FryerStarted would lead to.
  lessons::Swap(roundPizzacollectMoneyMsg, fryer ? chickenWingsCookingMsg : pizzaInAdvanceBakeMsg);
}

void FryerStarted() {
  if (!lessons::Swap(chickenWingsCookingMsg, pizzaInAdvanceBakeMsg)) return;
  Once(Global::IsFTUE037_L2_FTUEStartMakingChickenWings_Done, PizzaReport::ftue_l2_start_making_chicken_wings_done);
}

// Undoes the step taken on lifting an item: 95 returns to 94, and 109 to 108. A new drag step
// needs its pair here, or a failed drag would leave the guide asking for a drop with nothing in
// the hand. Step 110 needs none, since lifting the kept pizza does not change the step.
void WentBack() {
  // Each drag step, and the step that asks to pick the item up again.
  SwapAny({{roundPizzaPlaceInTheOvenMsg, roundPizzaReadyForBakingMsg},
           {roundPizzaReadyToServeMsg, roundPizzaIsDoneBakingMsg},
           {pizzaInAdvanceDragMsg, pizzaInAdvancePlaceInOvenMsg},
           {pizzaInAdvancePlaceItOnTheTableTopMsg, pizzaInAdvanceReadyMsg},
           {putOliveOnPizza, tomatoSaucePizzaAddTomatoSauceToPizzaMsg},
           {tomatoSaucePizzaDragMsg, tomatoSaucePizzaPizzaInOvenMsg},
           {tomatoSaucePizzaServeToTheCustomerMsg, tomatoSaucePizzaPizzaReadyMsg}});
}

}  // namespace kalvette::pizza_lessons
