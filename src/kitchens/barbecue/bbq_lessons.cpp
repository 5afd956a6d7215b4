// The barbecue street's lessons: the first mashed potato and pork chop, each
// started by the customer who orders it, and grilled corn announced the first
// time a level starts with it on the menu.

#include "kitchens/barbecue/bbq_lessons.h"

#include "customers/customer_handler.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"
#include "tutorial/step_table.h"

namespace kalvette {
namespace {

constexpr int kStreet = 6;
constexpr int kGrilledCornRow = 3;

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// A customer's order is told with the game held until a tap.
StepRow OrderRow(int id, const char* text, int next) {
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  row.pose = Pose::hello;
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

std::vector<StepRow> FirstDishRows() {
  const NodeFinder mash = aims::Named("MashedPotato_");
  const NodeFinder tray = aims::Named("Side Tray");
  const NodeFinder plate = aims::Named("Chop plate");
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  rows.push_back(OrderRow(customerOrderMashPotato, "guideBbqMashOrder", tapOnMashPotato));
  rows.push_back({.id = tapOnMashPotato, .text = "guideBbqMashTray", .hand = Drag(mash, tray)});
  rows.push_back({.id = dragMashPotatoToPlate, .text = "guideBbqMashTray", .hand = Drag(mash, tray)});
  rows.push_back({.id = serveMashPotatoToCustomer, .text = "guideBbqServe", .hand = Drag(tray, customer)});
  rows.push_back(OrderRow(timeToBBQ, "guideBbqChopOrder", tapOnPorkChop));
  rows.push_back({.id = tapOnPorkChop, .text = "guideBbqChopGrill", .hand = Tap(aims::Named("PorkChopsRaw_"))});
  rows.push_back(
      {.id = porkChopCooking, .text = "guideBbqChopWait", .advance = StepAdvance::hourglass, .pose = Pose::think});
  rows.push_back({.id = tapOnPlate, .text = "guideBbqPlate", .hand = Tap(aims::Named("PorkChopsPlatesChunk"))});
  rows.push_back(
      {.id = dragPorkChopOnPlate, .text = "guideBbqChopPlate", .hand = Drag(aims::Named("PorkChops_Cooked"), plate)});
  rows.push_back(
      {.id = servePorkChopToCustomer, .text = "guideBbqServe", .pose = Pose::cheer, .hand = Drag(plate, customer)});
  return rows;
}

// A served lesson dish lets the level clock run on from 2 s after its
// customer came.
void ResumeClock(OnBoarding& guide) {
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->startTime = static_cast<float>(platform::Time::time() - guide.timeBeforeOnBoarding - 2);
  }
  guide.disableTimer = false;
}

StepRow GrilledCornRow() {
  StepRow row{.id = grilledCornIntro,
              .text = "guideGrilledCorn",
              .advance = StepAdvance::tapGame,
              .screen = StepScreen::level,
              .pose = Pose::cheer};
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

int GrilledCornLevel() {
  const auto& all = UpgradeManager::ingredientUpgardePerCity;
  if (kStreet >= static_cast<int>(all.size())) return -1;
  const auto& rows = all[kStreet].ingredientUpgrade;
  return kGrilledCornRow < static_cast<int>(rows.size()) ? rows[kGrilledCornRow].unlockLevel : -1;
}

}  // namespace

namespace bbq_lessons {

void AddSteps() {
  StepTable::Add(FirstDishRows());
  StepTable::Add({GrilledCornRow()});
}

void SideTaken() {
  if (OnBoarding* guide = OnBoarding::Instance(); guide && lessons::Swap(tapOnMashPotato, dragMashPotatoToPlate))
    guide->previousBoardingID = tapOnMashPotato;
}

void SideLanded() { lessons::Swap(dragMashPotatoToPlate, serveMashPotatoToCustomer); }

void ChopOnGrill() { lessons::Swap(tapOnPorkChop, porkChopCooking); }

void ChopGrilled() { lessons::Swap(porkChopCooking, tapOnPlate); }

void PlateSetOut() {
  if (OnBoarding* guide = OnBoarding::Instance(); guide && lessons::Swap(tapOnPlate, dragPorkChopOnPlate))
    guide->previousBoardingID = tapOnPlate;
}

void ChopPlated() { lessons::Swap(dragPorkChopOnPlate, servePorkChopToCustomer); }

void Served(int productId) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  if (productId == bbq::kMp && lessons::Showing(serveMashPotatoToCustomer)) {
    // The lesson goes on: the pork-chop customer may come in.
    ResumeClock(*guide);
    guide->spawnSecondCustomerForOnBoarding = true;
    guide->HideInGameOnBoarding(serveMashPotatoToCustomer);
    guide->currentBoardingID = defaultID;
  } else if (productId == bbq::kPc && lessons::Showing(servePorkChopToCustomer)) {
    Global::isMashPotatoOnBoardingDone.Set(true);
    guide->onBoardingPlaying = false;
    guide->spawnSecondCustomerForOnBoarding = false;
    ResumeClock(*guide);
    if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
    guide->HideInGameOnBoarding(servePorkChopToCustomer);
  }
}

void ReturnedUnused() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !lessons::Showing(dragMashPotatoToPlate)) return;
  const int back = guide->previousBoardingID == defaultID ? tapOnMashPotato : guide->previousBoardingID;
  guide->HideInGameOnBoarding(dragMashPotatoToPlate);
  guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(back));
  guide->previousBoardingID = defaultID;
}

}  // namespace bbq_lessons

// Called also when a side was taken by its tray; only one on its way home asks again.
void BBQKitchenManager::LessonReturnSwap() {
  if (shouldMove) bbq_lessons::ReturnedUnused();
}

void BBQKitchenManager::OnPlayStarted() {
  if (Global::cityID != kStreet || Global::isSuperChefGameMode || Global::isQuilloEventGameMode ||
      ServerDataHandler::OpenDemoLevel())
    return;
  const int cornLevel = GrilledCornLevel();
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || Global::isGrilledCornOnBoardingDone.Get() || cornLevel < 0 || Global::levelNumber < cornLevel) return;
  guide->DisplayInGameOnBoarding(grilledCornIntro);
}

}  // namespace kalvette
