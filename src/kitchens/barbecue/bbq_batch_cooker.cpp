/*
 * Cooks batches on a timer and fills the empty dishes when the time is up. StartNow raises the
 * busy flag and starts Cook, which waits, fills, lowers the flag and, if automatic, calls StartNow
 * again. Clear can cut in at any point, so it undoes by hand what the end of Cook would have
 * undone.
 */
#include "kitchens/barbecue/bbq_batch_cooker.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "platform/node.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

bool Empty(const platform::Node& dish) {
  const auto* manager = dish.GetComponent<ProductManager>();
  return !dish.ActiveSelf() || !manager || manager->IsBare();
}

}  // namespace

// Capped by the list's size so that loops can index plates directly; without an appliance row it
// is 0 and no batch starts.
int BbqBatchCooker::InUse() const {
  const ApplianceUpgrade* row = rows::Appliance(applianceRow, bbq::kCity);
  const int capacity = row ? rows::At(row->capacity, rows::Shown(row)) : 0;
  return std::min(capacity, static_cast<int>(plates.size()));
}

bool BbqBatchCooker::AnyEmpty() const {
  for (int i = 0; i < InUse(); ++i) {
    const platform::Node* dish = plates[static_cast<std::size_t>(i)].Get();
    if (dish && Empty(*dish)) return true;
  }
  return false;
}

void BbqBatchCooker::StartNow() {
  if (busy_ || !AnyEmpty()) return;
  busy_ = true;
  if (busyLight) busyLight->SetActive(true);
  StartRoutine(Cook());
}

platform::Routine BbqBatchCooker::Cook() {
  const ApplianceUpgrade* row = rows::Appliance(applianceRow, bbq::kCity);
  const int seconds = Global::isSuperChefGameMode ? Global::superChefModeCookingTime
                                                  : (row ? rows::At(row->preprationTime, rows::Shown(row)) : 0);
  co_await platform::Seconds(static_cast<double>(seconds));
  // Dishes are looked at after the wait, so one emptied during cooking is filled too.
  for (int i = 0; i < InUse(); ++i) {
    platform::Node* dish = plates[static_cast<std::size_t>(i)].Get();
    if (!dish || !Empty(*dish)) continue;
    dish->SetActive(true);
    auto* manager = dish->GetComponent<ProductManager>();
    if (!manager) continue;
    manager->Reset();
    manager->SetPlateItems(ingredient);
    if (PlateDetails* plate = manager->Plate()) plate->isEmpty = false;
  }
  busy_ = false;
  if (busyLight) busyLight->SetActive(false);
  bbq_lessons::BatchReady();
  // The busy flag must already be down, or StartNow would return at once.
  if (automatic) StartNow();
}

void BbqBatchCooker::Clear() {
  // Stopped first, so a waiting batch cannot refill the dishes later.
  StopAllRoutines();
  busy_ = false;
  if (busyLight) busyLight->SetActive(false);
  for (auto& ref : plates) {
    platform::Node* dish = ref.Get();
    if (!dish) continue;
    if (auto* manager = dish->GetComponent<ProductManager>()) manager->Reset();
    dish->SetActive(false);
  }
}

}  // namespace kalvette
