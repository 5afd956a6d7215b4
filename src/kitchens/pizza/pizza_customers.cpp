// How the pizza street's customers differ: the chocolate truffle is their
// dessert once it is unlocked, and every one asked for is counted for the
// truffle mission.

#include "customers/customer_street.h"
#include "kitchen/products.h"
#include "kitchens/pizza/pizza_street.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"

namespace kalvette {

CustomerStreet PizzaCustomerStreet() {
  CustomerStreet street;
  street.dessertUnlocked = [] { return Global::ChocolateTruffleUnlocked.Get() != 0; };
  street.pickDessert = [] {
    ++Global::noOfChocolateTruffleOrderedInALevel;
    return static_cast<int>(Products::ChocolateTruffle);
  };
  return street;
}

}  // namespace kalvette
