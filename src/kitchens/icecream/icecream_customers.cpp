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

// The first six names keep the kinds the daily quests count.
constexpr CustomerLook kCast[10] = {
    {"Police_Fairground_Patrol_"},
    {"Grand_Mother_Parasol_", true, false, true},
    {"Construction_Sign_Painter_"},
    {"Office_Lunch_Walk_", true},
    {"Skating_Scooter_Kid_", false, true},
    {"Artist_Balloon_Twister_", false, false, true},
    {"Ferris_Wheel_Operator_", true},
    {"Sundae_Girl_", false, true, true},
    {"Kite_Flyer_"},
    {"Ice_Skater_Coach_", false, false, true},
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
