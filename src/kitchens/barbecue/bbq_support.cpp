// What the barbecue street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/barbecue/bbq_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* BbqStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::BBQBreadUnlock), GrantRow::kI, 7, 1},
              {Grant(Global::BBQBakedBeansUnlock), GrantRow::kI, 8, 1},
              {Grant(Global::BBQGrilledCornUnlock), GrantRow::kI, 3, 1},
              {Grant(Global::BBQGrilledZucchiniUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::BBQRootBeerUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::BBQMacCheeseUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::BBQCornDogUnlock), GrantRow::kI, 9, 1},
              {Grant(Global::BBQKeyLimePieUnlock), GrantRow::kP, 0, 1},
              {Grant(Global::BBQLollipopUnlock), GrantRow::kP, 1, 1},
              {Grant(Global::BBQMugsUnlock), GrantRow::kP, 2, 1},
              {Grant(Global::BBQCapsUnlock), GrantRow::kP, 4, 1},
          },
      .steps =
          {
              {1, {isMashPotatoOnBoardingDone}},
              {3, {isGrilledCornOnBoardingDone}},
              {11, {isMacNCheeseOnBoardingDone}},
              {27, {isCornDogOnBoardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
