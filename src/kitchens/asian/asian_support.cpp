// What the Asian street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/asian/asian_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* AsianStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::DumplingUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::FishUnlocked), GrantRow::kI, 1, 1},
              {Grant(Global::SteakUnlocked), GrantRow::kI, 2, 1},
              {Grant(Global::SoyGravy), GrantRow::kI, 4, 1},
              {Grant(Global::AsianPuddingUnlocked), GrantRow::kP, 2, 1},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
