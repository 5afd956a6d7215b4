// What the alpine street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/alpine/alpine_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* AlpineStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::AlpineShorleUnlock), GrantRow::kP, 0, 1},
              {Grant(Global::AlpineFondueUnlock), GrantRow::kP, 1, 1},
              {Grant(Global::AlpineBlackForestCakeUnlocked), GrantRow::kP, 2, 1},
              {Grant(Global::AlpineMustardSauceUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::AlpineSauerkrautUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::AlpineRostiUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::AlpineCheeseUnlock), GrantRow::kI, 7, 1},
              {Grant(Global::AlpineCurrySauceUnlock), GrantRow::kI, 8, 1},
          },
      .steps =
          {
              {1, {Global::TeachBratwurstDone}},
              {12, {Global::TeachRostiDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
