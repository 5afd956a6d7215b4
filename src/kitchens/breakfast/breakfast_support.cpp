// What the breakfast street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/breakfast/breakfast_street.h"
#include "services/support_grants.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* BreakfastStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::PancakeUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::SausageUnlocked), GrantRow::kI, 4, 2},
              {Grant(Global::BaconUnlocked), GrantRow::kI, 3, 2},
              {Grant(Global::BakedBeanUnlocked), GrantRow::kI, 5, 1},
              {GrantFull(Global::BreakfastDanishPastryUnlock, Global::BreakfastDanishPastryCount,
                         UpgradeManager::maxCountDanishPastry),
               GrantRow::kP, 0, 1},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
