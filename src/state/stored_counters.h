#pragma once
// Stored statistics over the whole game: the totals and streaks that
// achievements and missions compare with their targets. A raise is a read, an
// addition and a write (Add); nothing caps them.

#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Totals over the whole game, all cities.
inline constexpr Stored<ScrambledB> totalNoOfCustomersServed{"totalNoOfCustomersServed", 0};
inline constexpr Stored<ScrambledB> totalTipsEarned{"totalTipsEarned", 0};
inline constexpr Stored<ScrambledB> totalNoCustomersLost{"totalNoCustomersLost", 0};
inline constexpr Stored<ScrambledB> noOfHappyCustomer{"noOfHappyCustomer", 0};
inline constexpr Stored<ScrambledB> noOfCustomerServedWearingGlasses{"noOfCustomerServedWearingGlasses", 0};
inline constexpr Stored<ScrambledB> totalNoOfDishesBurned{"totalNoOfDishesBurned", 0};
inline constexpr Stored<ScrambledB> totalNoOfCoffeeServed{"totalNoOfCoffeeServed", 0};
// Seeded from the coffee total, which was counted first.
inline constexpr SeededCounter totalNoOfDrinksServed{"totalNoOfDrinksServed", totalNoOfCoffeeServed};
inline constexpr Stored<ScrambledB> totalXPEarned{"totalXPEarned", 0};
inline constexpr Stored<ScrambledB> totalCoinsEarnedThroughoutTheGame{"totalCoinsEarnedThroughoutTheGame", 0};
inline constexpr Stored<ScrambledB> totalGemsEarnedThroughoutTheGame{"totalGemsEarnedThroughoutTheGame", 0};
inline constexpr Stored<ScrambledB> totalCoinsSpent{"totalCoinsSpent", 0};
inline constexpr Stored<ScrambledB> totalGemsSpent{"totalGemsSpent", 0};
inline constexpr Stored<ScrambledB> totalCoinsCollectedByCompletingTask{"totalCoinsCollectedByCompletingTask", 0};
inline constexpr Stored<ScrambledB> totalNoOfCoinsEarnedFromServingPasta{"totalNoOfCoinsEarnedFromServingPasta", 0};
inline constexpr Stored<ScrambledB> totalNooFSpeakersOwned{"totalNooFSpeakersOwned", 0};
inline constexpr Stored<Int> NumberOfUpgardesDoneThroughoutTheGame{"NumberOfUpgardesDoneThroughoutTheGame", 0};
inline constexpr Stored<Int> totalPartiesStarted{"totalPartiesStarted", 0};

// Counted at the end of each level (once per level): results and streaks.
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithoutLosingCustomerConsecutively{"noOfLevelsClearedWithoutLosingCustomerConsecutively", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithoutLosingCustomerConsecutivelyBBQ{"noOfLevelsClearedWithoutLosingCustomerConsecutivelyForBBQ", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithoutLosingCustomerTapas{"noOfLevelsClearedWithoutLosingCustomerTapas", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet{"noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet{"noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet", 0};
inline constexpr Stored<ScrambledB> noOfAnyLevelClearedWithoutLosingCustomer{"noOfAnyLevelClearedWithoutLosingCustomer", 0};
inline constexpr Stored<ScrambledB> noOfLevelClearedWithoutBurningDishInARow{"noOfLevelClearedWithoutBurningDishInARow", 0};
inline constexpr Stored<ScrambledB> noOfLevelClearedWithoutBurningDish{"noOfLevelClearedWithoutBurningDish", 0};
inline constexpr Stored<ScrambledB> noOfLevelClearedConsecutivelyWith3Stars{"noOfLevelClearedConsecutivelyWith3Stars", 0};
inline constexpr Stored<ScrambledB> noOfLevelClearedConsecutivelyByServingAllPasta{"noOfLevelClearedConsecutivelyByServingAllPasta", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithAllCheeseCakeServed{"noOfLevelsClearedWithAllCheeseCakeServed", 0};
inline constexpr Stored<ScrambledB> noOfLevelsClearedWithTipFromAllCustomers{"noOfLevelsClearedWithTipFromAllCustomers", 0};
inline constexpr Stored<ScrambledB> totalNoOfTimesLevelFailed{"totalNoOfTimesLevelFailed", 0};

// Days of play.
inline constexpr Stored<ScrambledB> noOfDaysPlayerPlayed{"noOfDaysPlayerPlayed", 0};
inline constexpr Stored<ScrambledB> noOfLevelCompletedInADay{"noOfLevelCompletedInADay", 0};

// Menu items unlocked over all streets; the kitchens raise it as they unlock.
inline constexpr Stored<ScrambledB> totalNumberOfItemsUnlocked{"totalNumberOfItemsUnlocked", 0};

// Other counts.
inline constexpr Stored<ScrambledA> NumberOfTimesErrorPopUpShown{"NumberOfTimesErrorPopUpShown", 0};
inline constexpr Stored<Int> noOfInvitesUsed{"noOfInvitesUsed", 0};
inline constexpr Stored<ScrambledB> totalNoOfConsecutiveDaysPlayed{"totalNoOfConsecutiveDaysPlayed", 0};

// clang-format on

}  // namespace kalvette::Global
