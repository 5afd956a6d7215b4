// What the fish-and-chips street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/fishandchips/fishandchips_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* FishAndChipsStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::FishAndChipsCherryTratUnlock), GrantRow::kP, 2, 2},
              {Grant(Global::FishAndChipsCrumpetUnlock), GrantRow::kP, 1, 2},
              {Grant(Global::FishAndChipsMushyBeansUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::FishAndChipsMustardUnlock), GrantRow::kI, 3, 1},
              {Grant(Global::FishAndChipsHandCutChipsUnlock), GrantRow::kI, 2, 1},
              {Grant(Global::FishAndChipsFoodWarmerUnlock), GrantRow::kA, 6, 1},
          },
      .steps =
          {
              {1, {Islevel_1_FishAndOnboardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
