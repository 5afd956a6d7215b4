// What the sandwich street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/sandwich/sandwich_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* SandwichStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::SoupUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::SandwichAvocadoUnlocked), GrantRow::kI, 2, 1},
              {Grant(Global::SandwichTomatoUnlocked), GrantRow::kI, 3, 1},
              {Grant(Global::SandwichLettuceUnlocked), GrantRow::kI, 4, 1},
              {Grant(Global::SandwichHamUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::SandwichOnionUnlocked), GrantRow::kI, 6, 1},
              {Grant(Global::CookiesUnlocked), GrantRow::kP, 2, 1},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
