// The pasta street's customers: cheese cake is their dessert, and every pasta
// lesson must be over before a new customer's bar may drain from the start.

#include <array>

#include "customers/customer_characters.h"
#include "customers/customer_street.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {
namespace {

constexpr int kCheeseCake = 11;

// The lessons of the street, all of which release the held bars.
constexpr std::array kLessons = {&Global::isPastaOnBoardingDone,          &Global::isWhitePastaOnBoardingDone,
                                 &Global::isBasilUnlockedOnBoardingDone,  &Global::isCoffeeOnBoardingDone,
                                 &Global::isGarlicBreadOnBoardingDone,    &Global::isBurnedPastaOnBoardingDone,
                                 &Global::isCheeseUnlockedOnBoardingDone, &Global::isOlivesUnlockedOnBoardingDone,
                                 &Global::isLemonTeaOnBoardingDone,       &Global::isCheeseCakeOnBoardingDone,
                                 &Global::isRanOutOfCheeseOnBoardingDone, &Global::isPeachTeaOnBoardingDone,
                                 &Global::isBruschettaOnBoardingDone};

}  // namespace

CustomerStreet PastaCustomerStreet() {
  CustomerStreet street;
  street.cast = PastaCustomerLooks();
  // Bruschetta has a stand but no way to pick a slice up, so nobody orders it:
  // a customer waiting for it could only be lost. Cheese cake is the one dessert.
  street.dessertUnlocked = [] { return Global::IsSpecialItem_2_Unlocked.Get() != 0; };
  street.pickDessert = [] {
    ++Global::noOfCheeseCakeOrderedInALevel;
    return kCheeseCake;
  };
  street.lessonsDone = [] {
    for (auto* lesson : kLessons)
      if (!lesson->Get()) return false;
    return true;
  };
  return street;
}

}  // namespace kalvette
