// What the waffle street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/waffle/waffle_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* WaffleStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::StrawberryUnlock), GrantRow::kI, 3, 1},
              {Grant(Global::WaffleDomePlateUnlocked), GrantRow::kA, 4, 1},
              {Grant(Global::BlackberryUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::WaffleStrawberrySyrupUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::WaffleMapleSyrupUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::IceCreanUnlock), GrantRow::kI, 7, 1},
              {Grant(Global::WaffleBlueBerrySyrupUnlock), GrantRow::kI, 8, 1},
              {Grant(Global::VanilaMilkShakeUnlock), GrantRow::kP, 1, 1},
              {Grant(Global::ChocolateMilkShakeUnlock), GrantRow::kP, 2, 1},
              {Grant(Global::CupCakeUnlocked), GrantRow::kP, 3, 1},
          },
      .steps =
          {
              {1, {isLevel_1_OnboardingInWaffleStreetDone}},
              {5, {isLevel_5_OnboardingInWaffleStreetDone}},
              {15, {isLevel_15_OnboardingInWaffleStreetDone}},
              {25, {isLevel_25_OnboardingInWaffleStreetDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
