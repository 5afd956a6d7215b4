// The pasta street's customers: cheese cake is their dessert, and every pasta
// lesson must be over before a new customer's bar may drain from the start.

#include <array>

#include "kitchens/pasta/pasta_street.h"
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

const std::vector<CustomerLook>& PastaCustomerLooks() {
  static const std::vector<CustomerLook> looks = {{"Police_"},
                                                  {"Grand_Mother_", true, false, true},
                                                  {"Construction_"},
                                                  {"Office_", true},
                                                  {"Skating_", false, true},
                                                  {"Artist_"},
                                                  {"Girl_", false, true, true},
                                                  {"Student_", false, false, true},
                                                  {"Tourist_", true, false, true},
                                                  {"Musician_"}};
  return looks;
}

CustomerStreet PastaCustomerStreet() {
  CustomerStreet street;
  street.cast = PastaCustomerLooks();
  street.firstLevelCast = 5;  // the first level shows only the first five people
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
