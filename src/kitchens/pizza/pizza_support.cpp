// What the pizza street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach.

#include "kitchens/pizza/pizza_street.h"
#include "services/support_grants.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

const SupportGrants* PizzaStreet::Grants() const {
  using namespace Global;
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::isChickenWingsUnlockedPizzaStreet), GrantRow::kP, 1, 2},
              {Grant(Global::PizzaBaseTriangleUnlocked), GrantRow::kI, 2, 1},
              {Grant(Global::PizzaBaseSquareUnlocked), GrantRow::kI, 1, 1},
              {Grant(Global::PizzaOliveUnlocked), GrantRow::kI, 4, 1},
              {Grant(Global::PizzaJalapenoUnlocked), GrantRow::kI, 6, 1},
              {Grant(Global::PizzaPepperoniUnlocked), GrantRow::kI, 5, 1},
              {Grant(Global::ChocolateTruffleUnlocked), GrantRow::kP, 2, 1},
          },
      .steps =
          {
              {1, {isPizzaFirstOrderOnBoardingDone}},
              {5, {isPizzaBakeWithOliveOnBoardingDone}},
          },
  };
  return &kGrants;
}

}  // namespace kalvette
