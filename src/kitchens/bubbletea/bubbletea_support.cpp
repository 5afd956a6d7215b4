// What the bubble-tea street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/bubbletea/bubbletea_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* BubbleTeaStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::BubbleTeaBalloonUnlock), GrantRow::kP, 0, 2},
              {Grant(Global::BubbleTeaCupsUnlock), GrantRow::kP, 1, 2},
              {Grant(Global::BubbleTeaLollipopUnlock), GrantRow::kP, 2, 2},
              {Grant(Global::BubbleTeaPretzelUnlock), GrantRow::kP, 3, 2},
              {Grant(Global::BubbleTeaPopcornUnlock), GrantRow::kP, 4, 2},
              {Grant(Global::BubbleTeaFortuneCookiesUnlock), GrantRow::kP, 5, 2},
              {Grant(Global::BubbleTeaCoconutAndVanillaUnlock), GrantRow::kI, 3, 1},
              {Grant(Global::BubbleTeaMangoAndPassionFruitUnlock), GrantRow::kI, 4, 1},
              {Grant(Global::BubbleTeaFruitGarnishUnlock), GrantRow::kI, 5, 1},
              {Grant(Global::BubbleTeaBlackberryAndBlueberryUnlock), GrantRow::kI, 6, 1},
              {Grant(Global::BubbleTeaStrawberryAndRaspberryUnlock), GrantRow::kI, 7, 1},
          },
      .steps =
          {
              {1, {Islevel_1_BubbleteaOnboardingDone}},
              {18, {Islevel_18_BubbleteaOnboardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
