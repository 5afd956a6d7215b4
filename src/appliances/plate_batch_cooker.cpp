/*
 * Cooks one batch at a time for a set of plates: StartNow sets busy_ and starts the Cook routine,
 * which waits, fills the empty plates in use and clears busy_ again. The automatic form then calls
 * StartNow once more, and that chain ends when no plate is empty, so a plate freed later needs a
 * new StartNow call.
 */
#include "appliances/plate_batch_cooker.h"

#include <algorithm>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "level/play_mode.h"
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

// The plate list limits the capacity: 4 in the row with 3 plates gives 3. A missing row counts as
// 0 unless the automatic form sets its own capacity.
int PlateBatchCooker::InUse() const {
  const ApplianceUpgrade* row = rows::Appliance(applianceRow, city);
  int capacity = row ? rows::At(row->capacity, rows::Shown(row)) : 0;
  if (automatic && automaticCapacity) capacity = *automaticCapacity;
  return std::min(capacity, static_cast<int>(plates.size()));
}

int PlateBatchCooker::Seconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  if (automatic && automaticSeconds) return *automaticSeconds;
  const ApplianceUpgrade* row = rows::Appliance(applianceRow, city);
  return row ? rows::At(row->preprationTime, rows::Shown(row)) : 0;
}

bool PlateBatchCooker::AnyEmpty() const {
  for (int i = 0; i < InUse(); ++i) {
    const platform::Node* dish = plates[static_cast<std::size_t>(i)].Get();
    if (dish && Empty(*dish)) return true;
  }
  return false;
}

void PlateBatchCooker::Light(bool busy) {
  if (busyLight) busyLight->SetActive(busy);
  if (idleLight) idleLight->SetActive(!busy);
}

void PlateBatchCooker::StartNow() {
  if (busy_ || !AnyEmpty()) return;
  busy_ = true;
  Light(true);
  const std::optional<SoundState> sound = automatic && automaticStartSound ? automaticStartSound : startSound;
  if (sound && !Turns()) Kitchen::Play(*sound);
  if (onStarted) onStarted();
  StartRoutine(Cook());
}

bool PlateBatchCooker::Turns() const { return automatic && automaticTurnSound.has_value(); }

platform::Routine PlateBatchCooker::Cook() {
  const auto seconds = static_cast<double>(Seconds());
  if (Turns()) {
    // A batch of 8 seconds waits 7, plays the sound and waits 1; one shorter than a second plays
    // it at once and waits its whole time.
    const double turn = std::min(1.0, seconds);
    co_await platform::Seconds(seconds - turn);
    Kitchen::Play(*automaticTurnSound);
    co_await platform::Seconds(turn);
  } else {
    co_await platform::Seconds(seconds);
  }
  if (readyPause) {
    if (readySound) Kitchen::Play(*readySound);
    co_await platform::Seconds(*readyPause);
  }
  // Emptiness is tested again here, so plates freed during the cooking are filled too.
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
  // Cleared before onReady and StartNow, because StartNow refuses while busy_ is set.
  busy_ = false;
  Light(false);
  if (readySound && !readyPause) Kitchen::Play(*readySound);
  if (onReady) onReady();
  if (automatic) StartNow();
}

void PlateBatchCooker::Clear() {
  // The stopped Cook will not clear busy_ any more, so it is done here; otherwise no batch could
  // start again.
  StopAllRoutines();
  busy_ = false;
  Light(false);
  for (auto& ref : plates) {
    platform::Node* dish = ref.Get();
    if (!dish) continue;
    if (auto* manager = dish->GetComponent<ProductManager>()) manager->Reset();
    dish->SetActive(false);
  }
}

}  // namespace kalvette
