// What the bakery's missions watch while a level is played: a waffle kept
// waiting on its plate, a counter of different cakes, and whether the level
// ended with food left behind.

#include <set>

#include "appliances/drink_dispenser.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "state/level_counters.h"

namespace kalvette {

namespace {

bool Shown(const platform::Node* node) { return node && node->ActiveInHierarchy(); }

ProductManager* CakeOf(const platform::Ref<platform::Node>& plate) {
  platform::Node* p = plate.Get();
  return p && p->ChildCount() > 0 ? p->Child(0)->GetComponent<ProductManager>() : nullptr;
}

bool WaffleOnAPlate(const NodeList& plates) {
  for (const auto& plate : plates) {
    if (!plate) continue;
    for (const auto& waffle : plate->Children())
      if (waffle->name.starts_with("Appetizer") && Shown(waffle.get())) return true;
  }
  return false;
}

}  // namespace

// Once a second: a waffle still on its plate adds a second, none starts the
// count over. The missions are asked once, when a waffle has waited long
// enough, and the watch ends there with the count kept.
void BakeryKitchenManager::WatchWaffles() {
  const bool waiting = WaffleOnAPlate(appetizerPlates);
  Global::waffleKeepOnTableTimeInSec = waiting ? Global::waffleKeepOnTableTimeInSec + 1 : 0;
  if (Global::waffleKeepOnTableTimeInSec < kWaffleWaitChecks) return;
  CancelInvoke(&BakeryKitchenManager::WatchWaffles);
  waffleWatchEnded_ = true;
  MissionSystemManager::CheckMissions();
}

// Every open plate holds a finished cake and no two are alike.
void BakeryKitchenManager::CheckCakeDisplay() {
  if (Global::isdifferentCakeOnTableTop) return;
  std::set<int> cakes;
  int open = 0;
  for (const auto& plate : slab) {
    auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
    if (!Shown(plate.Get()) || !details || !details->isUnlocked) continue;
    auto* box = plate->GetComponent<platform::BoxCollider>();
    if (box && !box->Enabled()) continue;  // behind its lock
    ++open;
    ProductManager* cake = CakeOf(plate);
    if (!cake || cake->productID == -1 || !cake->isItemPrepared) return;  // a raw cake is no display
    cakes.insert(cake->productID);
  }
  if (open == 0 || static_cast<int>(cakes.size()) != open) return;
  Global::isdifferentCakeOnTableTop = true;
  MissionSystemManager::CheckMissions();
}

// A baked cake on a plate or in an oven, a full cup under the machine or a
// waffle on its plate. A cake still raw, baking or burnt is no dish.
bool BakeryKitchenManager::LeftSomethingBehind() const {
  for (const auto& plate : slab) {
    ProductManager* cake = CakeOf(plate);
    if (Shown(plate.Get()) && cake && cake->isItemPrepared) return true;
  }
  for (const auto& oven : pizzaOven) {
    ProductManager* cake = oven && oven->isUnlocked ? oven->Dish() : nullptr;
    if (cake && cake->isItemPrepared) return true;
  }
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (int i = 0; i < machine->SpoutCount(); ++i) {
      if (Shown(&machine->colaDispencer[static_cast<std::size_t>(i)]->node()) && machine->IsReady(i)) return true;
    }
  }
  return WaffleOnAPlate(appetizerPlates);
}

void BakeryKitchenManager::OnLevelOver() {
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4 = LeftSomethingBehind();
  MissionSystemManager::CheckMissions();
}

}  // namespace kalvette
