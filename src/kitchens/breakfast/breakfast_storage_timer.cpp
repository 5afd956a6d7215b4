/*
 * Notes when an item is enabled and, at its first touch, turns the time it lay there into a
 * mission result if it is a sausage.
 */
#include "kitchens/breakfast/breakfast_storage_timer.h"

#include "kitchen/ingredient_details.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/world.h"
#include "state/level_counters.h"

namespace kalvette {

namespace {

constexpr int kSausage = 55;
constexpr double kFrom = 4.5, kTo = 6.0;

}  // namespace

void StorageTimer::OnEnable() {
  startTime_ = platform::Time::time();
  isMoved_ = false;
}

void StorageTimer::Touched() {
  auto* tag = node().GetComponent<IngredientDetails>();
  if (!tag || tag->ID != kSausage) return;
  const double lain = platform::Time::time() - startTime_;
  // Both ends are open: laid at 100 and touched at 105 counts, while a wait of exactly 6 does not.
  if (lain > kFrom && lain < kTo && !isMoved_) {
    Global::sausageKeepOnTableTimeInSec = 5;
    MissionSystemManager::CheckMissions();
    startTime_ = 0;
  }
  isMoved_ = true;
}

}  // namespace kalvette
