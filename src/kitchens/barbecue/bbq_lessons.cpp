// The barbecue street's lessons: the first mashed potato and pork chop, the
// first mac and cheese with root beer and the first corn dog with zucchini,
// each started by the customer who orders it, and grilled corn announced the
// first time a level starts with it on the menu.

#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_step_ids.h"

#include <initializer_list>
#include <utility>

#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_street.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/lesson_rows.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"
#include "tutorial/step_table.h"

namespace kalvette {
namespace {

constexpr int kStreet = 6;
constexpr int kGrilledCornRow = 3;

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

std::vector<StepRow> FirstDishRows() {
  const NodeFinder mash = aims::Named("MashedPotato_");
  const NodeFinder tray = aims::Named("Side Tray");
  const NodeFinder plate = aims::Named("Chop plate");
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  rows.push_back(HeldTapRow(customerOrderMashPotato, "guideBbqMashOrder", tapOnMashPotato));
  rows.push_back({.id = tapOnMashPotato, .text = "guideBbqMashTray", .hand = Drag(mash, tray)});
  rows.push_back({.id = dragMashPotatoToPlate, .text = "guideBbqMashTray", .hand = Drag(mash, tray)});
  rows.push_back({.id = serveMashPotatoToCustomer, .text = "guideBbqServe", .hand = Drag(tray, customer)});
  rows.push_back(HeldTapRow(timeToBBQ, "guideBbqChopOrder", tapOnPorkChop));
  rows.push_back({.id = tapOnPorkChop, .text = "guideBbqChopGrill", .hand = Tap(aims::Named("PorkChopsRaw_"))});
  rows.push_back(WaitRow(porkChopCooking, "guideBbqChopWait"));
  rows.push_back({.id = tapOnPlate, .text = "guideBbqPlate", .hand = Tap(aims::Named("PorkChopsPlatesChunk"))});
  rows.push_back(
      {.id = dragPorkChopOnPlate, .text = "guideBbqChopPlate", .hand = Drag(aims::Named("PorkChops_Cooked"), plate)});
  rows.push_back({.id = servePorkChopToCustomer, .text = "guideBbqServe", .hand = Drag(plate, customer)});
  return rows;
}

// The steps of a dish from a batch appliance with its topping: the order, the
// appliance, the wait, the topping put on and the serve.
struct BatchSteps {
  int order, start, wait, news, pick, drop, serve;
  const char *orderText, *startText, *waitText, *newsText, *toppingText;
  const char *appliance, *topping, *dish;
};

void AddBatchRows(std::vector<StepRow>& rows, const BatchSteps& s) {
  const NodeFinder topping = aims::Named(s.topping);
  const NodeFinder dish = aims::Named(s.dish);
  rows.push_back(HeldTapRow(s.order, s.orderText, s.start));
  rows.push_back({.id = s.start, .text = s.startText, .hand = Tap(aims::Named(s.appliance))});
  rows.push_back(WaitRow(s.wait, s.waitText));
  if (s.news != 0) rows.push_back(HeldTapRow(s.news, s.newsText, s.pick));
  rows.push_back({.id = s.pick, .text = s.toppingText, .hand = Drag(topping, dish)});
  rows.push_back({.id = s.drop, .text = s.toppingText, .hand = Drag(topping, dish)});
  rows.push_back({.id = s.serve, .text = "guideBbqServe", .hand = Drag(dish, aims::WaitingCustomer())});
}

constexpr BatchSteps kMacCheese{
    macNCheeseOvenReady, tapOnOven,          waitForMacNCheeseCooking, canPutRootBeerOnMacNCheese,
    tapOnRootBeer,       rootBeerOnThePlate, serveRootBeerToCustomer,  "guideBbqMacOrder",
    "guideBbqOven",      "guideBbqMacWait",  "guideBbqRootBeerNews",   "guideBbqRootBeer",
    "Mac n cheese oven", "Main Beverage",    "MacNCheesePlate"};
constexpr BatchSteps kCornDog{cornDogFryerAvailable,
                              tapOnCornDogFryer,
                              waitForCornDogCooking,
                              0,
                              tapOnGrilledPotatos,
                              dragGrilledPotatoOnCornDogPlate,
                              serveCornDogToCustomer,
                              "guideBbqCornDogOrder",
                              "guideBbqFryer",
                              "guideBbqCornDogWait",
                              "",
                              "guideBbqZucchini",
                              "Corn Dog Fryer",
                              "GrilledZucchini_",
                              "CornDogPlate"};

std::vector<StepRow> BatchRows() {
  std::vector<StepRow> rows;
  AddBatchRows(rows, kMacCheese);
  AddBatchRows(rows, kCornDog);
  return rows;
}

// Moves on from whichever of the steps shows now.
void SwapFirst(std::initializer_list<std::pair<int, int>> moves) {
  for (const auto& [from, to] : moves) {
    if (lessons::Swap(from, to)) return;
  }
}

// The drag steps, each with the step that asks to pick the item up.
constexpr lessons::DragStep kDrops[] = {{dragMashPotatoToPlate, tapOnMashPotato},
                                        {rootBeerOnThePlate, tapOnRootBeer},
                                        {dragGrilledPotatoOnCornDogPlate, tapOnGrilledPotatos}};

StepRow GrilledCornRow() {
  StepRow row{
      .id = grilledCornIntro, .text = "guideGrilledCorn", .advance = StepAdvance::tapGame, .screen = StepScreen::level};
  row.passTouches = true;  // the level runs under the news: the tap that ends it is the kitchen's as well
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.advanced = [](OnBoarding& g) { g.HideInGameOnBoarding(grilledCornIntro); };
  row.hide = [](OnBoarding& g) {
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = false;
    Global::isGrilledCornOnBoardingDone.Set(true);
  };
  return row;
}

int IngredientLevel(int row) {
  const auto& all = UpgradeManager::ingredientUpgardePerCity;
  if (kStreet >= static_cast<int>(all.size())) return -1;
  const auto& rows = all[kStreet].ingredientUpgrade;
  return row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)].unlockLevel : -1;
}

int GrilledCornLevel() { return IngredientLevel(kGrilledCornRow); }

}  // namespace

namespace bbq_lessons {

void AddSteps() {
  std::vector<StepRow> rows = FirstDishRows();
  std::vector<StepRow> batch = BatchRows();
  rows.insert(rows.end(), batch.begin(), batch.end());
  rows.push_back(GrilledCornRow());
  StepTable::Add(std::move(rows));
}

void SideTaken() {
  lessons::SwapKeeping(tapOnMashPotato, dragMashPotatoToPlate);
  lessons::SwapKeeping(tapOnGrilledPotatos, dragGrilledPotatoOnCornDogPlate);
}

void RootBeerTaken() { lessons::SwapKeeping(tapOnRootBeer, rootBeerOnThePlate); }

void Landed() {
  SwapFirst({{dragMashPotatoToPlate, serveMashPotatoToCustomer},
             {rootBeerOnThePlate, serveRootBeerToCustomer},
             {dragGrilledPotatoOnCornDogPlate, serveCornDogToCustomer}});
}

void ChopOnGrill() { lessons::Swap(tapOnPorkChop, porkChopCooking); }

void ChopGrilled() { lessons::Swap(porkChopCooking, tapOnPlate); }

void PlateSetOut() { lessons::SwapKeeping(tapOnPlate, dragPorkChopOnPlate); }

void ChopPlated() { lessons::Swap(dragPorkChopOnPlate, servePorkChopToCustomer); }

void BatchStarted() { SwapFirst({{tapOnOven, waitForMacNCheeseCooking}, {tapOnCornDogFryer, waitForCornDogCooking}}); }

void BatchReady() {
  SwapFirst({{waitForMacNCheeseCooking, canPutRootBeerOnMacNCheese}, {waitForCornDogCooking, tapOnGrilledPotatos}});
}

void Served(int productId) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  if (productId == bbq::kMp && lessons::Showing(serveMashPotatoToCustomer)) {
    // The lesson goes on: the pork-chop customer may come in.
    lessons::ResumeCustomerClock();
    guide->spawnSecondCustomerForOnBoarding = true;
    guide->HideInGameOnBoarding(serveMashPotatoToCustomer);
    guide->currentBoardingID = defaultID;
  } else if (productId == bbq::kPc && lessons::Showing(servePorkChopToCustomer)) {
    lessons::FinishLesson(servePorkChopToCustomer, Global::isMashPotatoOnBoardingDone);
  } else if (productId == bbq::kRbMc && lessons::Showing(serveRootBeerToCustomer)) {
    lessons::FinishLesson(serveRootBeerToCustomer, Global::isMacNCheeseOnBoardingDone);
  } else if (productId == bbq::kCdGz && lessons::Showing(serveCornDogToCustomer)) {
    lessons::FinishLesson(serveCornDogToCustomer, Global::isCornDogOnBoardingDone);
  }
}

void ReturnedUnused() { lessons::BackToPick(kDrops); }

}  // namespace bbq_lessons

// Called also when a side was taken by its tray; only one on its way home asks again.
void BBQKitchenManager::LessonReturnSwap() {
  if (shouldMove) bbq_lessons::ReturnedUnused();
}

// An item refused by a place glides home; at its end the lesson asks for it again.
void BBQKitchenManager::AfterDrop(bool fromGlide) {
  if (fromGlide) {
    bbq_lessons::ReturnedUnused();
  } else {
    AfterRelease();
  }
}

// The first-order lessons hold the kitchen from the start of their level for
// their customer: chops grilled before the order would fill the grills the
// lesson asks for, and an appliance started before it would leave the lesson
// asking for one that is already cooking. Both of the first level's customers
// then come to the lesson's place, so the first one's coins are taken while
// the lesson waits for the second (bbq_touches.cpp).
void BbqStreet::ArmLevelLessons() const {
  struct LessonLevel {
    int level;
    const Stored<Flag>* done;
  };
  const LessonLevel lessons[] = {{1, &Global::isMashPotatoOnBoardingDone},
                                 {IngredientLevel(bbq::RowOf(bbq::kMacCheese)), &Global::isMacNCheeseOnBoardingDone},
                                 {IngredientLevel(bbq::RowOf(bbq::kCornDog)), &Global::isCornDogOnBoardingDone}};
  OnBoarding* guide = OnBoarding::Instance();
  for (const LessonLevel& l : lessons) {
    if (guide && Global::levelNumber == l.level && !l.done->Get()) guide->onBoardingPlaying = true;
  }
}

void BBQKitchenManager::OnPlayStarted() {
  if (Global::cityID != kStreet || PlayMode::Current().IsChefEvent() || ServerDataHandler::OpenDemoLevel()) return;
  const int cornLevel = GrilledCornLevel();
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || Global::isGrilledCornOnBoardingDone.Get() || cornLevel < 0 || Global::levelNumber < cornLevel) return;
  guide->DisplayInGameOnBoarding(grilledCornIntro);
}

}  // namespace kalvette
