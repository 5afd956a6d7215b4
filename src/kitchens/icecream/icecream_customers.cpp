// Who comes to the ice cream parlour at the fairground: an officer on his
// rounds of the rides, a grandmother with her parasol, a sign painter, an
// office worker on his lunch walk, a kid on a scooter, a balloon artist, and
// four of the fairground's own.

#include "customers/customer_street.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_street.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"

namespace kalvette {

namespace {

// Six names keep the kinds the daily quests count, in the street's own order.
constexpr CustomerLook kCast[10] = {
    {"Kite_Flyer_", true, false, false, Age::middle},
    {"Construction_Sign_Painter_", false, false, false, Age::middle},
    {"Sundae_Girl_", false, true, true, Age::child},
    {"Ice_Skater_Coach_", false, false, true, Age::young},
    {"Grand_Mother_Parasol_", false, false, true, Age::old},
    {"Office_Lunch_Walk_", false, false, false, Age::middle},
    {"Skating_Scooter_Kid_", false, true, false, Age::child},
    {"Police_Fairground_Patrol_", false, false, false, Age::middle},
    {"Ferris_Wheel_Operator_", true, false, false, Age::old},
    {"Artist_Balloon_Twister_", false, false, true, Age::young},
};

}  // namespace

const CustomerStreet& IcecreamStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    for (const CustomerLook& look : kCast) street.cast.push_back(look);
    street.dessertUnlocked = [] { return Global::CakePopUnlock.Get() != 0 && Global::CakePopCount.Get() > 0; };
    street.pickDessert = [] { return icecream::kCakePop; };
    street.lessonsDone = [] { return Global::IsLevel1_IceCreamStreetOnboardinDone.Get(); };
    street.lessonPlace = 1;
    return street;
  }();
  return customers;
}

}  // namespace kalvette
