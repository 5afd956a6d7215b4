// The pasta street's customers: bruschetta and cheese cake are their desserts, and every pasta
// lesson must be over before a new customer's bar may drain from the start.

#include <array>

#include "kitchens/pasta/pasta_street.h"
#include "platform/random.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {
namespace {

constexpr int kBruschetta = 10;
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
  static const std::vector<CustomerLook> looks = {
      {"Police_", false, false, false, Age::middle},   {"Artist_", false, false, false, Age::young},
      {"Grand_Mother_", false, false, true, Age::old}, {"Skating_", false, true, false, Age::child},
      {"Office_", false, false, false, Age::middle},   {"Construction_", false, false, false, Age::middle},
      {"Student_", false, false, true, Age::young},    {"Girl_", false, true, true, Age::child},
      {"Musician_", true, false, false, Age::young},   {"Tourist_", true, false, true, Age::middle}};
  return looks;
}

CustomerStreet PastaCustomerStreet() {
  CustomerStreet street;
  street.cast = PastaCustomerLooks();
  street.firstLevelCast = 5;  // the first level shows only the first five people
  // Either dessert opens the orders; with both open each pick draws one.
  street.dessertUnlocked = [] {
    return Global::IsSpecialItem_1_Unlocked.Get() != 0 || Global::IsSpecialItem_2_Unlocked.Get() != 0;
  };
  street.pickDessert = [] {
    const bool bruschetta = Global::IsSpecialItem_1_Unlocked.Get() != 0;
    const bool cheeseCake = Global::IsSpecialItem_2_Unlocked.Get() != 0;
    const int id = bruschetta && cheeseCake ? (platform::GameRandom().Range(0, 2) == 0 ? kBruschetta : kCheeseCake)
                   : bruschetta             ? kBruschetta
                                            : kCheeseCake;
    if (id == kCheeseCake) ++Global::noOfCheeseCakeOrderedInALevel;
    return id;
  };
  street.lessonsDone = [] {
    for (auto* lesson : kLessons)
      if (!lesson->Get()) return false;
    return true;
  };
  return street;
}

}  // namespace kalvette
