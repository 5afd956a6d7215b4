// Who comes to the corner deli: a traffic officer on her lunch break, a
// grandmother with her shopping cart, a steelworker in his hard hat, a
// commuter with her coffee-stained tie, a kid on a skateboard with a cap on
// backwards, a street painter, and four of the avenue's own.

#include "customers/customer_street.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

namespace {

constexpr CustomerLook kCast[10] = {
    {"Jogger_Headband_", false, false, true, Age::young},
    {"Office_Trench_Coat_", true, false, true, Age::middle},
    {"Skating_Cap_Kid_", false, true, false, Age::child},
    {"Construction_Steelworker_", false, false, false, Age::old},
    {"Deli_Regular_Glasses_", true, false, false, Age::old},
    {"Police_Traffic_Officer_", false, false, true, Age::young},
    {"Grand_Mother_Shopping_Cart_", false, false, true, Age::old},
    {"Artist_Street_Painter_", false, false, false, Age::middle},
    {"Cab_Driver_", false, false, false, Age::middle},
    {"Newsboy_Kid_", false, true, false, Age::child},
};

}  // namespace

CustomerStreet SandwichCustomerStreet() {
  CustomerStreet street;
  for (const CustomerLook& look : kCast) street.cast.push_back(look);
  // Nobody waits for a cookie the stand has none of.
  street.dessertUnlocked = [] { return Global::CookiesUnlocked.Get() != 0 && Global::CookiesCount.Get() > 0; };
  street.pickDessert = [] { return static_cast<int>(sandwich::kCookies); };
  return street;
}

const CustomerStreet& SandwichStreet::Customers() const {
  static const CustomerStreet customers = SandwichCustomerStreet();
  return customers;
}

}  // namespace kalvette
