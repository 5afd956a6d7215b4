// What the taco street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/taco/taco_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* TacoStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::TacoPlainTortillaUnlocked), GrantRow::kI, 0, 1},
              {Grant(Global::TacoBowlMakerUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::TacoGuacamoleUnlocked), GrantRow::kI, 1, 1},
              {Grant(Global::TacoCheeseUnlocked), GrantRow::kI, 2, 1},
              {Grant(Global::TacoSalsaUnlocked), GrantRow::kI, 3, 1},
              {Grant(Global::TacoMexicanRiceUnlocked), GrantRow::kI, 4, 1},
              {Grant(Global::TacoEmpanadaUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::TacoRefriedBeansUnlocked), GrantRow::kI, 6, 1},
              {Grant(Global::TacoFlanUnlocked), GrantRow::kP, 0, 1},
          },
      .steps =
          {
              {1,
               {isTacoStreetLevel1ChipsOnBoardingDone, isTacoStreetLevel1TacoOnBoardingDone, tacoSecondCustomerCame}},
              {8, {tacoLevel7OnBoardingDone}},
              {15, {isTacoStreetLevel14MexicanRiceOnBoardingDone}},
              {19, {tacoLevel18OnBoardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
