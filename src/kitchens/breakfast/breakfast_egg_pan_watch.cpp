// The egg-pan watch: from the drinks' start it looks at the egg pans once a
// second of game time, and six empty looks in a row mark the level as one
// whose egg pans were left empty (a mission asks for the opposite). A pause
// holds it; it ends once the mark is set, or with the kitchen.

#include "appliances/auto_cooker_manager.h"
#include "appliances/frying_pan_details.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "state/level_counters.h"

namespace kalvette {

platform::Routine BreakfastKitchenManager::WatchEggPans() {
  co_await platform::Seconds(1);
  if (!Global::isBreakfastEggPanEmptyFor6Sec) co_await platform::Seconds(1);
  for (;;) {
    CheckItemEggPan();
    if (Global::isBreakfastEggPanEmptyFor6Sec) co_return;
    co_await platform::Seconds(1);
  }
}

bool BreakfastKitchenManager::EggInPans() const {
  // The cooker keeps an egg going on its first line while the street uses it,
  // and the kitchen's own egg pans stand away meanwhile.
  if (UsesCooker()) {
    AutoCookerManager* cooker = AutoCookerManager::instance();
    if (cooker && !cooker->lines.empty()) {
      platform::Node* pan = cooker->lines.front().pan.Get();
      return pan && pan->ActiveInHierarchy() && pan->ChildCount() > 0;
    }
  }
  const int pans = Capacity(ApplianceRow(eggPans));
  for (int i = 0; i < pans && i < static_cast<int>(fryingPan.size()); ++i) {
    platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
    // A pan holds an egg from the tap that sets it frying until the egg is
    // taken off, whether it shows or not.
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (details && !details->isEmpty) return true;
  }
  return false;
}

void BreakfastKitchenManager::CheckItemEggPan() {
  if (EggInPans()) {
    counterForEmptyGrill = 0;
    Global::isBreakfastEggPanEmptyFor6Sec = false;
    return;
  }
  ++counterForEmptyGrill;
  if (counterForEmptyGrill >= kEmptyChecks) Global::isBreakfastEggPanEmptyFor6Sec = true;
}

}  // namespace kalvette
