// What the ramen street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/ramen/ramen_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* RamenStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::RamenKatsuUnlock), GrantRow::kI, 7, 1},
              {Grant(Global::RamenSoySauceUnlock), GrantRow::kI, 8, 1},
              {Grant(Global::RamenBoiledEggUnlock), GrantRow::kI, 3, 1},
              {Grant(Global::RamenNoriUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::RamenKombuchaTeaUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::RamenGyozaUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::RamenTakoyakiUnlock), GrantRow::kI, 9, 1},
              {Grant(Global::RamenMochiUnlock), GrantRow::kP, 0, 1},
              {Grant(Global::RamenChocolatesticksUnlock), GrantRow::kP, 1, 1},
              {Grant(Global::RamenKitsuneMaskUnlock), GrantRow::kP, 2, 1},
              {Grant(Global::RamenJapaneseFanUnlock), GrantRow::kP, 4, 1},
          },
      .steps =
          {
              {1, {isRamenStreetLevel1OnBoardingDone}},
              {4, {isRamenStreetLevel3OnBoardingDone}},
              {12, {isRamenStreetLevel11OnBoardingDone}},
              {28, {isRamenStreetLevel27OnBoardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
