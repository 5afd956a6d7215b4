// What the ice-cream street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/icecream/icecream_street.h"
#include "services/support_grants.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// The table is a function-local static: it is built on the first call and every later call returns
// the same address, so callers may keep the pointer but must not delete it. The eleven flags
// listed are the same eleven that IcecreamStreet::Unlocks opens by level, so a new unlock belongs
// in both tables.
const SupportGrants* IcecreamStreet::Grants() const {
  using namespace Global;
  // The fridge is the only row of kind kA and the only one whose last figure is 0. The cake pop
  // alone goes through GrantFull, which also receives its stock count and the largest stock.
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::SpearmintSmoothieUnlock), GrantRow::kP, 0, 2},
              {Grant(Global::RoseSmoothieUnlock), GrantRow::kP, 1, 2},
              {Grant(Global::ForestBerrySmoothieUnlock), GrantRow::kP, 2, 2},
              {Grant(Global::ToffeePopcornUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::WaferCigarUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::ChocolateCandyUnlock), GrantRow::kI, 8, 1},
              {Grant(Global::CrystalizedFlowerUnlock), GrantRow::kI, 9, 1},
              {Grant(Global::CaramalIcecreamUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::MatchaIcecreamUnlock), GrantRow::kI, 7, 1},
              {Grant(Global::fridgeUnlockedForIceCream), GrantRow::kA, 2, 0},
              {GrantFull(Global::CakePopUnlock, Global::CakePopCount, UpgradeManager::maxCountCakePop), GrantRow::kP, 3,
               1},
          },
      .steps =
          {
              {1, {IsLevel1_IceCreamStreetOnboardinDone}},
              {3, {IsIceCreamStreetFridgeOnboardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
