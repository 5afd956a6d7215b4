// What the bakery street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach. Its lessons follow its latest unlocked level, not the
// levels done.

#include "kitchens/bakery/bakery_street.h"
#include "services/support_grants.h"
#include "state/city_arrays.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* BakeryStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::isBakeryWaffleUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::BakeryRoundCakeBaseUnlocked), GrantRow::kI, 1, 1},
              {Grant(Global::BakeryGlazeUnlocked), GrantRow::kI, 3, 1},
              {Grant(Global::BakeryStrawberryUnlocked), GrantRow::kI, 4, 1},
              {Grant(Global::BakeryPineappleUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::BakeryCherryUnlocked), GrantRow::kI, 6, 1},
              {Grant(Global::BakeryKiwiUnlocked), GrantRow::kI, 7, 1},
              {Grant(Global::DonutUnlocked), GrantRow::kP, 2, 1},
          },
      .steps =
          {
              {2, {isBakerFirstOrderOnBoardingDone}},
              {5, {isBakerGlazeButterCakeOnBoardingDone, IsGlazeUnlockingOnBoardingDone}},
              {8, {IsMeringueForGarnishingOnBoardingDone}},
          },
      .reached = [](int) { return Global::latestLevelUnlocked[kCity]; },
  };
  return &kGrants;
}

}  // namespace kalvette
