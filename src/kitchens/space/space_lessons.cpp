#include "kitchens/space/space_lessons.h"

#include "customers/customer_handler.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_step_ids.h"
#include "kitchens/space/space_street.h"
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "platform/ui_scroll_view.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"
#include "tutorial/talks.h"

namespace kalvette::space_lessons {

namespace {

OnBoarding* Guide() { return OnBoarding::Instance(); }
InGameBoardingIDs Id(int step) { return static_cast<InGameBoardingIDs>(step); }
bool EventMode() { return PlayMode::Current().IsChefEvent(); }

HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

NodeFinder RawStarSteak() {
  return [] {
    SpaceStreetKitchenManager* kitchen = SpaceStreetKitchenManager::instance();
    return kitchen ? aims::Named(kitchen->RawTray(0))() : nullptr;
  };
}
NodeFinder PlateStack() {
  return [] {
    SpaceStreetKitchenManager* kitchen = SpaceStreetKitchenManager::instance();
    return kitchen ? aims::Named(kitchen->PlateStack())() : nullptr;
  };
}
NodeFinder LaidPlate() {
  return []() -> platform::Node* {
    SpaceStreetKitchenManager* kitchen = SpaceStreetKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (auto& ref : kitchen->slab) {
      platform::Node* plate = ref.Get();
      if (plate && plate->ActiveInHierarchy() && plate->ChildCount() > 0 && plate->Child(0)->ActiveSelf()) return plate;
    }
    return nullptr;
  };
}

// The city map's buttons under its view, which a bubble of the tour leaves to be pressed.
const std::vector<NodeFinder>& MapButtons() {
  static const std::vector<NodeFinder> buttons = {aims::Named("CareerButton"), aims::Named("DailyQuestButton")};
  return buttons;
}

void HoldMap(bool hold) {
  MenuSystem::isBackDisabled = hold;
  CitySelectionState* map = CitySelectionState::instance();
  if (platform::UiScrollView* scroll = map ? map->screenScroll.Get() : nullptr) scroll->SetEnabled(!hold);
}

std::vector<StepRow> Rows() {
  const NodeFinder steak = aims::Named("StarSteak", "Raw");
  std::vector<StepRow> rows;
  // The city map's tour, which the map starts (space_map_tour.cpp).
  // The words stand off the streets' cards, the tour being about them, and off the map's own buttons.
  std::vector<NodeFinder> offCards = aims::StreetCards();
  offCards.insert(offCards.end(), MapButtons().begin(), MapButtons().end());
  rows.push_back({.id = cityMapScreenMovement, .text = "spaceGuideMapTour", .keepClear = offCards});
  // Once the map has glided to the street's card, it stays there with the back key held until the card
  // is tapped: the tour tells the map of that tap even while the key is held.
  StepRow unlock{.id = tapOnSpaceStreetUnlockBtn,
                 .text = "spaceGuideUnlock",
                 .hand = Tap(aims::Named("City_" + std::to_string(SpaceStreet::kCity + 1))),
                 .keepClear = offCards};
  unlock.show = [](OnBoarding&) { HoldMap(true); };
  unlock.hide = [](OnBoarding&) { HoldMap(false); };
  rows.push_back(std::move(unlock));
  rows.push_back({.id = tapOnStarSteak, .text = "spaceGuideTapSteak", .hand = Tap(RawStarSteak())});
  rows.push_back({.id = waitForStarSteakToCook, .text = "spaceGuideSteakCooks"});
  rows.push_back({.id = tapOnSpacePlate, .text = "spaceGuidePlate", .hand = Tap(PlateStack())});
  rows.push_back({.id = dragStarSteakOnPlate, .text = "spaceGuideSteakOnPlate", .hand = Drag(steak, LaidPlate())});
  rows.push_back({.id = dragStarSteakToCustomer,
                  .text = "spaceGuideServe",
                  .hand = Drag(aims::PlateWithDish(), aims::WaitingCustomer())});
  // The back key stays off while the first star steak is taught.
  for (StepRow& row : rows) {
    if (row.id < tapOnStarSteak || row.id > dragStarSteakToCustomer) continue;
    row.show = [](OnBoarding&) { MenuSystem::isBackDisabled = true; };
    row.hide = [](OnBoarding&) { MenuSystem::isBackDisabled = false; };
  }
  // The first result: a word on coins and stars, taken with a tap.
  StepRow result{
      .id = levelResultExplanation, .text = "spaceGuideResult", .advance = StepAdvance::tapReal, .next = defaultID};
  result.show = [](OnBoarding& g) {
    MenuSystem::isBackDisabled = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  result.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(Id(levelResultExplanation));
    g.onBoardingIsSkippable = false;
    Global::IsSpaceStreetLevelResultBoardingDone.Set(true);
    MenuSystem::isBackDisabled = false;
    g.SwitchOffBoardingAndStartLevel();
  };
  rows.push_back(std::move(result));
  return rows;
}

void ShowFirstStep(OnBoarding& guide) { guide.DisplayInGameOnBoarding(Id(tapOnStarSteak)); }

// The lesson is over: the kitchen and the clock are the player's again, the
// clock running as if the customer had come two seconds ago.
void Finish(OnBoarding& guide) {
  guide.HideInGameOnBoarding(Id(dragStarSteakToCustomer));
  Global::IsSpaceStreetGamePlayBoardingDone.Set(true);
  guide.onBoardingPlaying = false;
  guide.disableTimer = false;
  guide.previousBoardingID = defaultID;
  guide.currentBoardingID = defaultID;
  if (CustomerHandler* customers = CustomerHandler::instance()) {
    customers->ResumeClock(static_cast<float>(platform::Time::time() - guide.timeBeforeOnBoarding - 2));
  }
  if (Kitchen* kitchen = Kitchen::Current()) kitchen->EnableDustBinCollider();
}

}  // namespace

void AddSteps() { StepTable::Add(Rows()); }

std::vector<OrderLesson> OrderLessons() {
  return {{.productId = SpaceProductIds::Ss,
           .done = &Global::IsSpaceStreetGamePlayBoardingDone,
           .stepIndex = tapOnStarSteak,
           .onlyOnLevel = 1,
           .show = ShowFirstStep}};
}

void LevelStart() {
  OnBoarding* guide = Guide();
  if (!guide || EventMode()) return;
  if (Global::levelNumber == 1) {
    if (!Global::IsSpaceStreetGamePlayBoardingDone.Get()) guide->onBoardingPlaying = true;
    return;
  }
  // A later level: the first level's lessons are behind the player.
  Global::IsSpaceStreetGamePlayBoardingDone.Set(true);
  Global::IsSpaceStreetLevelResultBoardingDone.Set(true);
}

void ResultShown() {
  OnBoarding* guide = Guide();
  // The guide says one thing at a time: a talk about the stars already open keeps this word back.
  if (!guide || EventMode() || Global::IsSpaceStreetLevelResultBoardingDone.Get() || guide->onBoardingPlaying ||
      lessons::TalkOpen())
    return;
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(Id(levelResultExplanation));
}

LessonGate TapGate(PanPlateTap tap) {
  switch (tap) {
    case PanPlateTap::rawTray0:
      return During({tapOnStarSteak});
    case PanPlateTap::plateStack:
      return During({tapOnSpacePlate});
    case PanPlateTap::coin:
      return During({10});
    case PanPlateTap::sideTray0:
    case PanPlateTap::sideTray1:
    case PanPlateTap::drink:
    case PanPlateTap::appetizerPiece:
    case PanPlateTap::dessert:
      return NoLesson();
    default:
      return AnyLesson();
  }
}

bool WarmerOpen() {
  OnBoarding* guide = Guide();
  return !guide || !guide->onBoardingPlaying;
}

// Free pan or not, the tap moves the lesson on.
void StarSteakTapped() { lessons::Swap(tapOnStarSteak, waitForStarSteakToCook); }

void StarSteakCooked() {
  if (!PlayMode::Current().ChefKitchen()) lessons::Swap(waitForStarSteakToCook, tapOnSpacePlate);
}

void PlateLaid() { lessons::Swap(tapOnSpacePlate, dragStarSteakOnPlate); }

void StarSteakPlated(bool fromPan) {
  if (fromPan) lessons::Swap(dragStarSteakOnPlate, dragStarSteakToCustomer);
}

void DishOffered(bool offered) {
  OnBoarding* guide = Guide();
  if (!offered || !guide || !lessons::Showing(dragStarSteakToCustomer)) return;
  Finish(*guide);
}

}  // namespace kalvette::space_lessons
