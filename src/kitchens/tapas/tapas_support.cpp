// What the tapas street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/tapas/tapas_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* TapasStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::IsTapasPineappleFrescaUnlock), GrantRow::kP, 1, 0},
              {Grant(Global::IsTapasTresLechesCakeUnlock), GrantRow::kP, 4, 0},
              {Grant(Global::IsTapasTamarindFrescaUnlock), GrantRow::kP, 2, 0},
              {Grant(Global::IsTapasWatermelonFrescaUnlock), GrantRow::kP, 3, 0},
              {Grant(Global::IsTapasLemonSliceUnlock), GrantRow::kI, 3, 0},
              {Grant(Global::IsTapasChorizoUnlock), GrantRow::kI, 4, 0},
              {Grant(Global::IsTapasPadronPepperUnlock), GrantRow::kI, 5, 0},
              {Grant(Global::IsTapasCroquetteUnlock), GrantRow::kI, 8, 0},
              {Grant(Global::IsTapasChilliAioliUnlock), GrantRow::kI, 6, 0},
              {Grant(Global::IsTapasBechamelSauceUnlock), GrantRow::kI, 7, 0},
              {Grant(Global::isTapasFoodWormerUnlocked), GrantRow::kA, 6, 0},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
