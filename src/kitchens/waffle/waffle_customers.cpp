// Who comes to the waffle parlour on the boardwalk: a beat officer on a
// bicycle, a grandmother with her knitting, a crane driver, an office worker
// on her coffee break, a kid on roller skates, a chalk artist, and four of
// the seaside's own.

#include "customers/customer_street.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace kalvette {

namespace {

constexpr CustomerLook kCast[10] = {
    {"Beach_Lifeguard_", false, false, true, Age::young},
    {"Sailor_Captain_", true, false, false, Age::old},
    {"Office_Coffee_Break_", false, false, true, Age::young},
    {"Scout_Boy_", false, true, false, Age::child},
    {"Police_Bike_Patrol_", false, false, false, Age::middle},
    {"Construction_Crane_Driver_", false, false, false, Age::young},
    {"Ice_Cream_Fan_Teen_", false, false, true, Age::young},
    {"Grand_Mother_Knitter_", false, false, true, Age::old},
    {"Artist_Chalk_Painter_", true, false, false, Age::young},
    {"Skating_Roller_Kid_", false, true, true, Age::child},
};

}  // namespace

const CustomerStreet& WaffleStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    for (const CustomerLook& look : kCast) street.cast.push_back(look);
    street.dessertUnlocked = [] { return Global::CupCakeUnlocked.Get() != 0 && Global::CupCakeCount.Get() > 0; };
    street.pickDessert = [] { return waffle_ids::kCupCake; };
    // The first level's lesson customers order waffles alone; the flag is the one the parlour's first lesson shares
    // with the ice-cream street.
    street.firstDessertCustomer = [] {
      return Global::levelNumber == 1 && !Global::IsLevel1_IceCreamStreetOnboardinDone.Get() ? 2 : 0;
    };
    street.lessonPlace = 1;
    street.lessonsDone = [] {
      return Global::isLevel_1_OnboardingInWaffleStreetDone.Get() &&
             Global::isLevel_15_OnboardingInWaffleStreetDone.Get() &&
             Global::isLevel_25_OnboardingInWaffleStreetDone.Get();
    };
    return street;
  }();
  return customers;
}

}  // namespace kalvette
