// What the space street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/space/space_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* SpaceStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::SpaceKababUnlocked), GrantRow::kP, 1, 0},
              {Grant(Global::TessaractChurrosUnlocked), GrantRow::kP, 2, 0},
              {Grant(Global::WhiteRiceWithChopStickUnlocked), GrantRow::kI, 5, 0},
              {Grant(Global::AstroBurritoUnlocked), GrantRow::kI, 2, 0},
              {Grant(Global::GrilledSpaceCrabUnlocked), GrantRow::kI, 1, 0},
          },
      .steps =
          {
              {1,
               {IsSpaceStreetTripOnBoardingDone, IsSpaceStreetGamePlayBoardingDone,
                IsSpaceStreetLevelResultBoardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
