/*
 * Puts the two lessons' rows in the step table and moves from step to step as the kitchen reports
 * what the player did. Join adds the rows; ArmLevelLessons settles which lessons are already
 * behind the player and holds the kitchen on a lesson's level; LevelStarted opens the oven's step.
 * The report functions carry no step of their own: they ask for a swap from the step they answer,
 * so the step on show decides what a report means. The stored done flags are what keep a finished
 * lesson from starting again.
 */
#include "kitchens/bubbletea/bubbletea_lessons.h"

#include <cstddef>
#include <utility>

#include "customers/customer_handler.h"
#include "kitchen/kitchen.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "level/play_mode.h"
#include "platform/world.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::bubbletea_lessons {

namespace {

// ArmLevelLessons tests the same two levels as plain 1 and 18, so a change here has to be made
// there too.
constexpr int kFirstTeaLevel = 1;
constexpr int kOvenLevel = 18;

// A tap has no second place, so its destination finder is left empty.
HandAim Tap(NodeFinder at) { return {HandKind::tap, std::move(at), {}}; }
HandAim Drag(NodeFinder from, NodeFinder to) { return {HandKind::drag, std::move(from), std::move(to)}; }

// The trays are named Lime_Matcha_0 to Lime_Matcha_3 and the jug Lime_Matcha_Juice. The shared
// prefix alone can't tell them apart, hence the second word.
NodeFinder LimeTray() { return aims::Named("Lime_Matcha_", "Juice"); }
NodeFinder LimeJug() { return aims::Named("Lime_Matcha_Juice"); }
NodeFinder CupStack() { return aims::Named("GlassChunk_"); }
NodeFinder Steamer() { return aims::Named("BobaSteamer"); }
NodeFinder Boba() { return aims::Named("Boba_"); }
NodeFinder Cream() { return aims::Named("WhippedCream_"); }
NodeFinder Customer() { return aims::WaitingCustomer(); }

// The glass place whose cup is set out: the lesson builds its tea there.
NodeFinder CupOnCounter() {
  // The search runs each time the finder is called, so the hand follows the cups as they are set
  // out and taken. The first place in list order wins.
  return []() -> platform::Node* {
    BubbleTeaKitchenManager* kitchen = BubbleTeaKitchenManager::instance();
    if (!kitchen) return nullptr;
    for (const auto& ref : kitchen->glass) {
      platform::Node* place = ref.Get();
      // Child 0 is the cup, present even on an empty place; its own active flag says whether it is
      // set out.
      if (place && place->ActiveInHierarchy() && place->ChildCount() > 0 && place->Child(0)->ActiveSelf()) return place;
    }
    return nullptr;
  };
}

// A step that waits for a tap, with the customers' clock held, before the next shows.
StepRow Announcement(int id, const char* text, int next) {
  // Clearing isTapped in show keeps an earlier tap from dismissing the text at once. hide takes
  // back only the skipping and leaves disableTimer as it stands.
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    g.disableTimer = true;
  };
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

// Each drag has two rows with the same text and hand. The second is the one JuicePoured and
// ToppingAdded answer, and ReturnedUnused goes from it back to the first.
std::vector<StepRow> FirstTeaRows() {
  std::vector<StepRow> rows;
  StepRow hello = Announcement(LetsmakeBubbleTea, "guideBobaHello", TapOnLimematcha);
  rows.push_back(std::move(hello));
  rows.push_back({.id = TapOnLimematcha, .text = "guideBobaLimeTray", .hand = Tap(LimeTray())});
  rows.push_back({.id = WaitForLimeJuice, .text = "guideBobaBlending", .advance = StepAdvance::hourglass});
  rows.push_back({.id = TapOnglass, .text = "guideBobaCup", .hand = Tap(CupStack())});
  rows.push_back({.id = DragLimemtchaOnGlass, .text = "guideBobaPour", .hand = Drag(LimeJug(), CupOnCounter())});
  rows.push_back({.id = PlaceLimematchaOnGlass, .text = "guideBobaPour", .hand = Drag(LimeJug(), CupOnCounter())});
  rows.push_back(Announcement(CustomerWantsSomeBoba, "guideBobaWantsBoba", TapAndHoldOnBoba));
  rows.push_back({.id = TapAndHoldOnBoba, .text = "guideBobaHold", .hand = Tap(Steamer())});
  rows.push_back({.id = WhileHolding, .text = "guideBobaHolding"});
  rows.push_back({.id = DragBobaToGlass, .text = "guideBobaPearls", .hand = Drag(Boba(), CupOnCounter())});
  rows.push_back({.id = WhiledragingBoba, .text = "guideBobaPearls", .hand = Drag(Boba(), CupOnCounter())});
  rows.push_back({.id = DragWhippedcream, .text = "guideBobaCream", .hand = Drag(Cream(), CupOnCounter())});
  rows.push_back({.id = PlaceWhippedCream, .text = "guideBobaCream", .hand = Drag(Cream(), CupOnCounter())});
  rows.push_back({.id = ServerLimeTeaToCustomer, .text = "guideBobaServe", .hand = Drag(CupOnCounter(), Customer())});
  return rows;
}

// The oven's step holds the customers until the oven is started; then the
// level's clock starts again from where the step found it.
StepRow OvenRow() {
  // Nothing here names a next step: the oven's lesson is this single row.
  StepRow row{.id = TapOnPretzelOven, .text = "guideBobaPretzelOven", .hand = Tap(aims::Named("Pretzel Oven Maker"))};
  row.show = [](OnBoarding&) { Global::isTapped = false; };
  // The clock resumes with the time passed since timeBeforeOnBoarding. LevelStarted sets that to
  // 0, so the whole Time::time() reading is handed over. The stored flag is set here, which stops
  // LevelStarted from showing the step again.
  row.hide = [](OnBoarding& g) {
    if (CustomerHandler* customers = CustomerHandler::instance())
      customers->ResumeClock(static_cast<float>(platform::Time::time() - g.timeBeforeOnBoarding));
    Global::Islevel_18_BubbleteaOnboardingDone.Set(true);
    g.disableTimer = false;
  };
  return row;
}

}  // namespace

void AddSteps() {
  StepTable::Add(FirstTeaRows());
  StepTable::Add({OvenRow()});
}

bool FirstTeaDone() { return Global::Islevel_1_BubbleteaOnboardingDone.Get(); }

// The qualifier is needed: a bare Showing(step) would call this function itself.
bool Showing(int step) { return lessons::Showing(step); }

void JuicePoured() { lessons::Swap(PlaceLimematchaOnGlass, CustomerWantsSomeBoba); }

void ToppingAdded() {
  // The caller doesn't say which topping went in; the step on show tells. The second swap is tried
  // only when the first did not apply, so one topping moves the lesson one step at most.
  if (!lessons::Swap(WhiledragingBoba, DragWhippedcream)) lessons::Swap(PlaceWhippedCream, ServerLimeTeaToCustomer);
}

void ReturnedUnused() {
  // At most one of the three swaps takes effect, since each starts from a different step.
  if (lessons::Swap(PlaceLimematchaOnGlass, DragLimemtchaOnGlass)) return;
  if (lessons::Swap(PlaceWhippedCream, DragWhippedcream)) return;
  lessons::Swap(WhiledragingBoba, DragBobaToGlass);
}

void TeaServed(int productId) {
  // Only the lesson's own tea on its own level counts: 480 is lime matcha with boba and whipped
  // cream, the fifth tea of the run that starts at 476.
  if (productId != bubbletea_ids::kLimeBobaCream || Global::levelNumber != kFirstTeaLevel) return;
  if (lessons::Showing(ServerLimeTeaToCustomer))
    lessons::FinishLesson(ServerLimeTeaToCustomer, Global::Islevel_1_BubbleteaOnboardingDone);
}

void LevelStarted() {
  // Chef kitchens, modes without street lessons and players who have done the lesson start the
  // level with no step shown.
  if (Global::levelNumber != kOvenLevel || PlayMode::Current().ChefKitchen() ||
      Global::Islevel_18_BubbleteaOnboardingDone.Get() || !PlayMode::Current().StreetLessons())
    return;
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  // The game and the customers' clock are held before the step is displayed; the row's hide lets
  // the clock go again.
  guide->onBoardingPlaying = true;
  guide->disableTimer = true;
  // The level's clock starts again from its beginning once the oven is started.
  guide->timeBeforeOnBoarding = 0;
  guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(TapOnPretzelOven));
}

}  // namespace kalvette::bubbletea_lessons

namespace kalvette {

void BubbleTeaStreet::Join() const { bubbletea_lessons::AddSteps(); }

void BubbleTeaStreet::StartLevelLessons() const { bubbletea_lessons::LevelStarted(); }

// Past a lesson's level the lesson is behind the player. The first tea's
// level waits for its customer with the kitchen held.
void BubbleTeaStreet::ArmLevelLessons() const {
  const auto city = static_cast<std::size_t>(City());
  // A list too short to hold this city counts as nothing opened, so neither lesson is marked done.
  const int opened = city < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[city] : 0;
  // The test is strictly greater: with level 18 just opened the oven lesson is still due, with 19
  // opened it is marked done.
  if (opened > 1) Global::Islevel_1_BubbleteaOnboardingDone.Set(true);
  if (opened > 18) Global::Islevel_18_BubbleteaOnboardingDone.Set(true);
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  // Must follow the two flag updates above, because it reads them to decide whether to hold the
  // kitchen.
  if (Global::levelNumber == 1) {
    if (!Global::Islevel_1_BubbleteaOnboardingDone.Get()) guide->onBoardingPlaying = true;
  } else if (Global::levelNumber == 18 && !Global::Islevel_18_BubbleteaOnboardingDone.Get()) {
    guide->onBoardingPlaying = true;
    guide->disableTimer = true;
  }
}

}  // namespace kalvette
