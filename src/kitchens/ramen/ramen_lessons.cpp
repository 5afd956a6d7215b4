// The ramen street's lessons, each started by the customer who first orders
// its dish: the onigiri tray then the bowl of ramen on the first level, gyoza
// with kombucha tea where gyoza opens, takoyaki with nori where takoyaki
// opens; boiled eggs are announced at the first level that has them.

#include "kitchens/ramen/ramen_lessons.h"

#include <initializer_list>
#include <utility>

#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "level/play_mode.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/lesson_rows.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette {
namespace {

using namespace ramen;

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// Both dishes of the first level in one table: four onigiri steps, then the ramen from its
// introduction to its serve. The rows only describe steps; the event functions further down swap
// one step id for the next as the kitchen reports what the player did.
std::vector<StepRow> FirstLevelRows() {
  const NodeFinder tray = aims::Named("Side Plate 0");
  const NodeFinder bowl = aims::Named("Bowl 0");
  const NodeFinder customer = aims::WaitingCustomer();
  std::vector<StepRow> rows;
  // The last argument names the step that follows, since no event function below leads out of this
  // one.
  rows.push_back(HeldTapRow(ramenStreetFirstCusmtomer, "ramenGuideFirstCustomer", dragOnigiri));
  rows.push_back({.id = dragOnigiri, .text = "ramenGuideDragOnigiri", .hand = Drag(aims::Named("Onigiri_"), tray)});
  // Same hand as the pick step: OnigiriTaken switches to this row once the item is held, and
  // ReturnedUnused switches back to the pick if it comes home unused.
  rows.push_back(
      {.id = releaseOnigiri, .text = "ramenGuideReleaseOnigiri", .hand = Drag(aims::Named("Onigiri_"), tray)});
  // Served closes this step without swapping in another, because the ramen half waits for a second
  // customer.
  rows.push_back({.id = serveOnigiri, .text = "ramenGuideServeOnigiri", .hand = Drag(tray, customer)});
  rows.push_back(HeldTapRow(ramenIntro, "ramenGuideIntro", tapOnNoodles));
  // Names ending in an underscore leave out the level: RawNoodles() gives "NoodlesRaw_2" at
  // effective level 2, so the aim must not depend on one level's full name.
  rows.push_back({.id = tapOnNoodles, .text = "ramenGuideTapNoodles", .hand = Tap(aims::Named("NoodlesRaw_"))});
  rows.push_back(WaitRow(waitForNoodlesToBoil, "ramenGuideNoodlesBoil"));
  rows.push_back({.id = tapOnBrothPot, .text = "ramenGuideTapBrothPot", .hand = Tap(aims::Named("Broth Pot"))});
  rows.push_back(
      {.id = dragNoodles, .text = "ramenGuideDragNoodles", .hand = Drag(aims::Named("Noodles_Cooked"), bowl)});
  rows.push_back(
      {.id = releaseNoodles, .text = "ramenGuideReleaseNoodles", .hand = Drag(aims::Named("Noodles_Cooked"), bowl)});
  rows.push_back({.id = serveRamenToCustomer, .text = "ramenGuideServeRamen", .hand = Drag(bowl, customer)});
  return rows;
}

// A dish from an appliance with its topping: the appliance tapped, the wait,
// the news of the topping, the topping picked and put on, the serve.
struct BatchSteps {
  // Step ids in playing order. They must match the ids used by the event functions below, which do
  // the swapping for these rows.
  int start, wait, news, pick, drop, serve;
  const char *startText, *waitText, *newsText, *pickText, *dropText, *serveText;
  // Object names for the hand to find. The topping can be a drink: the gyoza lesson drags "Main
  // Beverage" onto its plate.
  const char *appliance, *topping, *dish;
};

// Appends six rows for one appliance dish, so the gyoza and takoyaki lessons differ only in the
// ids, texts and names of their BatchSteps.
void AddBatchRows(std::vector<StepRow>& rows, const BatchSteps& s) {
  const NodeFinder topping = aims::Named(s.topping);
  const NodeFinder dish = aims::Named(s.dish);
  StepRow start{.id = s.start, .text = s.startText, .screen = StepScreen::level, .hand = Tap(aims::Named(s.appliance))};
  // The tap flag is cleared as the step appears, so that an earlier tap is not still standing in
  // it.
  start.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // The skippable flag belongs to the shared guide, not to this row; without this reset it would
  // stay on for the steps that follow.
  start.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  rows.push_back(start);
  rows.push_back(WaitRow(s.wait, s.waitText));
  rows.push_back(HeldTapRow(s.news, s.newsText, s.pick));
  rows.push_back({.id = s.pick, .text = s.pickText, .hand = Drag(topping, dish)});
  rows.push_back({.id = s.drop, .text = s.dropText, .hand = Drag(topping, dish)});
  rows.push_back({.id = s.serve, .text = s.serveText, .hand = Drag(dish, aims::WaitingCustomer())});
}

// Filled by position: six ids, six texts, then appliance, topping and dish. Two entries of the
// same type put in the wrong order would still compile, so keep strictly to the field order of
// BatchSteps.
constexpr BatchSteps kGyozaLesson{gyozaPanIntro,        waitForGyozaPanToCook,  canPlaceKombuchaTeaOnGyoza,
                                  grabKombuchaTea,      placeKombuchaTea,       serveGyozaKombuchaTeaToCustomer,
                                  "ramenGuideGyozaPan", "ramenGuideGyozaCooks", "ramenGuideTeaOnGyoza",
                                  "ramenGuideGrabTea",  "ramenGuidePlaceTea",   "ramenGuideServeGyoza",
                                  "Gyoza_Oven",         "Main Beverage",        "Gyoza_Plate"};
constexpr BatchSteps kTakoyakiLesson{takoyakiIntro,
                                     waitForTakoyakiToCook,
                                     addNoriToTakoyaki,
                                     grabNori,
                                     placeNori,
                                     serveTakoyakiNoriToCustomer,
                                     "ramenGuideTakoyaki",
                                     "ramenGuideTakoyakiCooks",
                                     "ramenGuideNoriOnTakoyaki",
                                     "ramenGuideGrabNori",
                                     "ramenGuidePlaceNori",
                                     "ramenGuideServeTakoyaki",
                                     "Takoyaki_Maker",
                                     "Nori_",
                                     "Takoyaki_Plate"};

// Boiled eggs are news, not a lesson: the level runs while it shows.
StepRow BoiledEggRow() {
  StepRow row{
      .id = boildEggIntro, .text = "ramenGuideBoiledEgg", .advance = StepAdvance::tapGame, .screen = StepScreen::level};
  row.passTouches = true;  // the tap that ends it is the kitchen's as well
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // No step follows the news, so the tap simply hides it.
  row.advanced = [](OnBoarding& g) { g.HideInGameOnBoarding(boildEggIntro); };
  row.hide = [](OnBoarding& g) {
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = false;
  };
  return row;
}

// Tries the pairs in order and stops at the first swap that succeeds, so one kitchen event moves
// the guide by one step at most.
void SwapFirst(std::initializer_list<std::pair<int, int>> moves) {
  for (const auto& [from, to] : moves) {
    if (lessons::Swap(from, to)) return;
  }
}

// The drop steps, each with the step that asks to pick the item up.
constexpr lessons::DragStep kDrops[] = {{releaseOnigiri, dragOnigiri},
                                        {releaseNoodles, dragNoodles},
                                        {placeKombuchaTea, grabKombuchaTea},
                                        {placeNori, grabNori}};

// The level at which an ingredient row of this city opens, or -1 when the loaded tables do not
// reach that far: row 5 of a five-row table gives -1. Only upper bounds are tested, so the row
// must not be negative.
int UnlockLevel(int ingredientRow) {
  const auto& all = UpgradeManager::ingredientUpgardePerCity;
  if (kCity >= static_cast<int>(all.size())) return -1;
  const auto& rows = all[kCity].ingredientUpgrade;
  return ingredientRow < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(ingredientRow)].unlockLevel : -1;
}

}  // namespace

namespace ramen_lessons {

// Called from the kitchen's Awake, which puts the rows in the table before LevelStarted can ask
// for one.
void AddSteps() {
  std::vector<StepRow> rows = FirstLevelRows();
  AddBatchRows(rows, kGyozaLesson);
  AddBatchRows(rows, kTakoyakiLesson);
  rows.push_back(BoiledEggRow());
  StepTable::Add(std::move(rows));
}

void OnigiriTaken() { lessons::SwapKeeping(dragOnigiri, releaseOnigiri); }
void NoodlesStarted() { lessons::Swap(tapOnNoodles, waitForNoodlesToBoil); }
void NoodlesBoiled() {
  if (!PlayMode::Current().ChefKitchen()) lessons::Swap(waitForNoodlesToBoil, tapOnBrothPot);
}
void BrothPoured() { lessons::SwapKeeping(tapOnBrothPot, dragNoodles); }
void NoodlesTaken() { lessons::SwapKeeping(dragNoodles, releaseNoodles); }
void GyozaOvenStarted() { lessons::Swap(gyozaPanIntro, waitForGyozaPanToCook); }
void TakoyakiStarted() { lessons::Swap(takoyakiIntro, waitForTakoyakiToCook); }
void BatchReady() {
  if (PlayMode::Current().ChefKitchen()) return;
  // The event does not say which appliance finished; the waiting step that is showing decides
  // which lesson moves on.
  SwapFirst({{waitForGyozaPanToCook, canPlaceKombuchaTeaOnGyoza}, {waitForTakoyakiToCook, addNoriToTakoyaki}});
}
void TeaTaken() { lessons::SwapKeeping(grabKombuchaTea, placeKombuchaTea); }
void NoriTaken() { lessons::SwapKeeping(grabNori, placeNori); }

// The kitchen calls this for every landing; only one that finds ingredientSetOnPlate raised moves
// a lesson.
void Landed() {
  if (!ingredientSetOnPlate) return;
  // Lowered before the swap, so one placement counts once. OnLevelStart lowers it too, which keeps
  // a placement from carrying over into the next level.
  ingredientSetOnPlate = false;
  SwapFirst({{releaseOnigiri, serveOnigiri},
             {releaseNoodles, serveRamenToCustomer},
             {placeKombuchaTea, serveGyozaKombuchaTeaToCustomer},
             {placeNori, serveTakoyakiNoriToCustomer}});
}

// Goes through the drop steps backwards: an onigiri that glides home during releaseOnigiri brings
// dragOnigiri up again.
void ReturnedUnused() { lessons::BackToPick(kDrops); }

// Product and showing step must both match, so serving some other dish in the middle of a lesson
// leaves its step up.
void Served(int productId) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || PlayMode::Current().ChefKitchen()) return;
  if (productId == kOg && lessons::Showing(serveOnigiri)) {
    // The lesson goes on: the ramen customer may come in.
    lessons::ResumeCustomerClock();
    // The first level's done flag is not touched here, only at the ramen serve below; a player who
    // leaves between the two dishes still has the lesson due.
    guide->spawnSecondCustomerForOnBoarding = true;
    guide->HideInGameOnBoarding(serveOnigiri);
    guide->currentBoardingID = defaultID;
  } else if (productId == kNo && lessons::Showing(serveRamenToCustomer)) {
    lessons::FinishLesson(serveRamenToCustomer, Global::isRamenStreetLevel1OnBoardingDone);
  } else if (productId == kKtGy && lessons::Showing(serveGyozaKombuchaTeaToCustomer)) {
    lessons::FinishLesson(serveGyozaKombuchaTeaToCustomer, Global::isRamenStreetLevel11OnBoardingDone);
  } else if (productId == kTyNr && lessons::Showing(serveTakoyakiNoriToCustomer)) {
    lessons::FinishLesson(serveTakoyakiNoriToCustomer, Global::isRamenStreetLevel27OnBoardingDone);
  }
}

// The boiled eggs are announced once; otherwise a lesson due on this level
// holds the kitchen from the start, so that the level waits for its customer.
void LevelStarted() {
  // Another city, a chef event or the demo level starts neither news nor lesson.
  if (Global::cityID != kCity || PlayMode::Current().IsChefEvent() || ServerDataHandler::OpenDemoLevel()) return;
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  const int level = Global::levelNumber;
  // Later levels count as well: with an opening level of 11, level 10 is too early while 11 and 12
  // both pass. An unknown opening level of -1 never passes.
  auto reached = [level](int ingredient) {
    const int opens = UnlockLevel(RowOf(ingredient));
    return opens >= 0 && level >= opens;
  };
  if (!Global::isRamenStreetLevel3OnBoardingDone.Get() && reached(kBoiledEgg)) {
    // Stored before the news is shown, so leaving the level while it is up does not bring it back.
    Global::isRamenStreetLevel3OnBoardingDone.Set(true);
    guide->DisplayInGameOnBoarding(boildEggIntro);
    return;
  }
  // The first lesson has no opening level to reach, so it holds the kitchen on any level until its
  // flag is set. The same three flags make up lessonsDone in the customer street; the boiled egg's
  // flag is not among them.
  if ((!Global::isRamenStreetLevel11OnBoardingDone.Get() && reached(kGyoza)) ||
      (!Global::isRamenStreetLevel27OnBoardingDone.Get() && reached(kTakoyaki)) ||
      !Global::isRamenStreetLevel1OnBoardingDone.Get())
    guide->onBoardingPlaying = true;
}

}  // namespace ramen_lessons
}  // namespace kalvette
