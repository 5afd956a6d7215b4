// What the Tex-Mex street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/texmex/texmex_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* TexMexStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::CornUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::ChickenSteakUnlocked), GrantRow::kI, 1, 2},
              {Grant(Global::ChimichangaUnlocked), GrantRow::kI, 2, 2},
              {Grant(Global::RiceUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::ChurrosUnlocked), GrantRow::kP, 2, 1},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
