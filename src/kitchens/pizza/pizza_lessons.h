#pragma once
// The pizza street's lessons: the first pizzas of the street (one for the
// waiting customer, its coins, the wings, then a pizza baked ahead and kept
// on the counter for the next customer) and the first pizza with olives. The
// kitchen tells them what the player did; each call does nothing unless the
// step it answers is the one showing.

#include <vector>

namespace kalvette {

class Kitchen;
class ProductManager;
struct OrderLesson;

// The street's guide steps by number. Names ending in Parent group panels.
enum PizzaStep : int {
  roundPizzaParent = 90,
  roundPizzaFirstOrderParent = 91,
  roundPizzatapOnTheBaseMsg = 92,
  roundPizzaAddSomeCheeseMsg = 93,
  roundPizzaReadyForBakingMsg = 94,
  roundPizzaPlaceInTheOvenMsg = 95,
  roundPizzaIsBakingMsg = 96,
  roundPizzaIsDoneBakingMsg = 97,
  roundPizzaReadyToServeMsg = 98,
  roundPizzacollectMoneyMsg = 99,
  chickenWingsParent = 100,
  chickenWingsCookingMsg = 101,
  pizzaInAdvanceBakeParent = 102,
  pizzaInAdvanceBakeMsg = 103,
  pizzaInAdvanceAddCheeseMsg = 104,
  pizzaInAdvancePlaceInOvenMsg = 105,
  pizzaInAdvanceDragMsg = 106,
  pizzaInAdvancewaitMsg = 107,
  pizzaInAdvanceReadyMsg = 108,
  pizzaInAdvancePlaceItOnTheTableTopMsg = 109,
  pizzaInAdvanceAnotherCustomerMsg = 110,
  tomatoSauceParent = 111,
  tomatoSaucePizzaBaseSelectMsg = 112,
  tomatoSaucePizzaAddCheeseMsg = 113,
  tomatoSaucePizzaAddTomatoSauceToPizzaMsg = 114,
  putOliveOnPizza = 115,
  tomatoSaucePizzaPizzaInOvenMsg = 116,
  tomatoSaucePizzaDragMsg = 117,
  tomatoSaucePizzaWaitMsg = 118,
  tomatoSaucePizzaPizzaReadyMsg = 119,
  tomatoSaucePizzaServeToTheCustomerMsg = 120,
};

namespace pizza_lessons {

// Adds the street's rows to the step table (a second call changes nothing).
void AddSteps();
// The lessons a customer's first pizza starts.
std::vector<OrderLesson> OrderLessons();

// The level starts: the lesson it teaches holds the kitchen until its customer orders.
void LevelStart();

// Whether a pizza in the hand may be put down on a free plate: during a
// lesson only where the lesson asks for it, so that the pizza is never left
// where no step lets the player pick it up again.
bool CounterTakesPizza();

// What the player did.
void BaseLaid();
void ToppingsChanged(const ProductManager& pizza);
void OliveTrayTouched();
void PickedFromSlab();
void PutInOven();
void Baked();
void Burnt();  // the first pizza ever burnt is reported
void TakenFromOven();
void KeptOnCounter();
void Served();
void CoinTapped();
void FryerStarted();
// A held item went back where it came from: the step that asks to pick it up shows again.
void WentBack();

}  // namespace pizza_lessons
}  // namespace kalvette
