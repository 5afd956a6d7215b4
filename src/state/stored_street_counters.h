/*
 * Gives the street missions their lasting tallies as constant handles, each joining a kind, a key
 * and the value to read while nothing is stored. The handles are constexpr, so the running count
 * sits in the store under the key and not in the object, and code that includes them works on the
 * same count. Set replaces the count, so raising one means reading it and writing back the sum.
 * The key ties a handle to saved progress: renaming the C++ name leaves that alone, while a new
 * key text starts again from the default.
 */
#pragma once
// Stored counters of single streets, for their missions: items served, made
// or thrown away, and customers served inside short windows.

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Pasta street.
inline constexpr Stored<ScrambledB> totalNoOfRedPastaServed{"totalNoOfRedPastaServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfWhitePastaServed{"totalNoOfWhitePastaServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfCheesePastaServed{"totalNoOfCheesePastaServed", 0};
// Has its own key beside the red, white and cheese counts and is not worked out from them. Code
// that records a plate has to raise this total as well as the count of the sauce.
inline constexpr Stored<ScrambledB> totalNoOfPastaServed{"totalNoOfPastaServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfGarlicBreadServed{"totalNoOfGarlicBreadServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfCheeseCakeServed{"totalNoOfCheeseCakeServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfCoinsEarnedFromServingCheeseCake{"totalNoOfCoinsEarnedFromServingCheeseCake", 0};
// A number, although the key reads like a yes-or-no value. The key text is what finds the saved
// count, so it has to stay as it is even though it differs from the name.
inline constexpr Stored<ScrambledB> totalNumberOfRedPastaSauceBurnt{"isRedPastaSauceBurnt", 0};

// Pizza, Tex-Mex and bakery streets.
inline constexpr Stored<ScrambledB> totalNoOfChickenWingsServed{"totalNoOfChickenWingsServed", 0};
inline constexpr Stored<ScrambledB> TotalNoOfPeachIcedTeaServed{"TotalNoOfPeachIcedTeaServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfChocolateTruffleServed{"totalNoOfChocolateTruffleServed", 0};
// This key and the next three contain a number, but it is only part of the text: the handle knows
// its key and its starting 0, and does not stop the count at 500. Editing the number to suit a
// changed mission would lose the saved count.
inline constexpr Stored<ScrambledA> NoOfCustomersServedInTexMex{"Serve500CustomersInCity3", 0};
inline constexpr Stored<ScrambledA> NoOfMainDishesServedInTexMex{"Serve1000MainDishes", 0};
inline constexpr Stored<ScrambledA> NoOfCornDishesServed{"Serve100CornDishes", 0};
inline constexpr Stored<ScrambledA> NoOfChurrosServed{"Serve10Churros", 0};
inline constexpr Stored<ScrambledB> totalNoOfCakeBaked{"totalNoOfCakeBaked", 0};
inline constexpr Stored<ScrambledB> noOfCakeServedWithCherry{"noOfCakeServedWithCherry", 0};
inline constexpr Stored<ScrambledB> totalNoOfWaffleServed{"totalNoOfWaffleServed", 0};

// Sandwich, Asian, barbecue and breakfast streets.
inline constexpr Stored<ScrambledA> NoOfCustomersServedInSandwichStreet{"NoOfCustomersServedInSandwichStreet", 0};
inline constexpr Stored<ScrambledA> NoOfMainDishesServedInSandwichStreet{"NoOfMainDishesServedInSandwichStreet", 0};
inline constexpr Stored<ScrambledA> NoOfSandwichWithCheesServedInSandwichStreet{"NoOfSandwichWithCheesServedInSandwichStreet", 0};
// Both scrambled kinds occur within this street. Each kind brings its own Read and Write, so a
// saved count has to be read through the kind that wrote it; changing the kind of an existing
// entry calls for converting what is stored.
inline constexpr Stored<ScrambledB> totalNoOfDrinksServedInSandwichStreet{"totalNoOfDrinksServedInSandwichStreet", 0};
inline constexpr Stored<ScrambledB> noOfCookiesServed{"noOfCookiesServed", 0};
inline constexpr Stored<ScrambledB> totalNoOfColaServedInSandwichStreet{"totalNoOfColaServedInSandwichStreet", 0};
inline constexpr Stored<ScrambledB> noOfKidsServedInSandwichStreet{"noOfKidsServedInSandwichStreet", 0};
inline constexpr Stored<ScrambledA> NoOfCustomersServedInAsiaStreat{"NoOfCustomersServedInAsiaStreat", 0};
inline constexpr Stored<ScrambledA> NoOfMainDishesServedInAsianStreat{"NoOfMainDishesServedInAsianStreat", 0};
inline constexpr Stored<ScrambledA> NoOfAsianFishServed{"NoOfAsianFishServed", 0};
inline constexpr Stored<ScrambledA> NoOfAsianSoyGravyServed{"NoOfAsianSoyGravyServed", 0};
// Stored under a key without the "NoOf" prefix of its neighbours, so a search of saved data by the
// C++ name does not find it.
inline constexpr Stored<ScrambledA> NoOfDumplingDishesServed{"ServeDumplingDishes", 0};
inline constexpr Stored<ScrambledA> NoOfAsianPuddingServed{"NoOfAsianPuddingServed", 0};
// A flag among counters: it records that a condition was met, and there is no count behind it to
// show how near the player came.
inline constexpr Stored<Flag> IsAllCustermerServedInComingOrder{"IsAllCustermerServedInComingOrder", false};
inline constexpr Stored<ScrambledA> NoOfBBQPorkChopServed{"NoOfBBQPorkChopServed", 0};
inline constexpr Stored<ScrambledA> NoOfCustomersServedInBreakfast{"NoOfCustomersServedInBreakfast", 0};
inline constexpr Stored<ScrambledA> NoOfBreakfastPanCakeServed{"NoOfBreakfastPanCakeServed", 0};
inline constexpr Stored<ScrambledA> NoOfBreakfastIngredientsServed{"NoOfBreakfastIngredientsServed", 0};
inline constexpr Stored<ScrambledA> NoOfCornPancakeServed{"NoOfCornPancakeServed", 0};

// Waffle, ice-cream, bubble-tea and fish-and-chips streets.
inline constexpr Stored<ScrambledA> NoOfWafflesMade{"NoOfWafflesMade", 0};
inline constexpr Stored<ScrambledA> NoOfIceCreamDishesMade{"NoOfIceCreamDishesMade", 0};
inline constexpr Stored<ScrambledA> NoOfVanillaShakesServed{"NoOfVanillaShakesServed", 0};
inline constexpr Stored<ScrambledA> NoOfCupCakesServed{"NoOfCupCakesServed", 0};
inline constexpr Stored<ScrambledA> NoOfIceCreamsServedInIceCreamStreet{"NoOfIceCreamsServedInIceCreamStreet", 0};
inline constexpr Stored<ScrambledA> NoOfCandyFlossIceCreamServed{"NoOfCandyFlossIceCreamServed", 0};
inline constexpr Stored<ScrambledA> NoOfIceCreamSmoothiesServed{"NoOfIceCreamSmoothiesServed", 0};
// Counts smoothies thrown away, apart from NoOfIceCreamSmoothiesServed, so binning one does not
// alter the served count.
inline constexpr Stored<ScrambledA> NoOfIceCreamsSmoothieInTheRecycleBin{"NoOfIceCreamsSmoothieInTheRecycleBin", 0};
inline constexpr Stored<ScrambledA> NoOfIceCreamsCandyPopsServed{"NoOfIceCreamsCandyPopsServed", 0};
inline constexpr Stored<ScrambledA> NoOfBubbleTeaServed{"NoOfBubbleTeaServed", 0};
inline constexpr Stored<ScrambledA> NoOfBubbleTeaFortuneCookiesServed{"NoOfBubbleTeaFortuneCookiesServed", 0};
inline constexpr Stored<ScrambledA> NoOfCodServed{"NoOfCodServed", 0};
inline constexpr Stored<ScrambledA> NoOfCrumpetServed{"NoOfCrumpetServed", 0};
inline constexpr Stored<ScrambledA> NoOfCherryTartServed{"NoOfCherryTartServed", 0};

// Alpine, tapas, space, ramen and taco streets.
inline constexpr Stored<ScrambledA> NoOfPotSServed{"NoOfPotSServed", 0};
inline constexpr Stored<ScrambledA> NoOfBlackForestCakeServed{"NoOfBlackForestCakeServed", 0};
inline constexpr Stored<ScrambledA> NoOfLevelsCompleted3StarsAlpine{"NoOfLevelsCompleted3StarsAlpine", 0};
// Text, not a number, so it cannot be raised like the counters around it. It is also a different
// stored value from LevelsPlayedAlpine in stored_progress.h: the keys differ, and writing one
// leaves the other unchanged.
inline constexpr Stored<Text> TotalLevelsPlayedAlpine{"TotalLevelsPlayedAlpine", ""};
inline constexpr Stored<ScrambledA> NoOfCucumberFrescaServed{"NoOfCucumberFrescaServed", 0};
inline constexpr Stored<ScrambledA> NoOfCustomerServedInSpaceStreet{"NoOfCustomerServedInSpaceStreet", 0};
inline constexpr Stored<ScrambledA> NoOfMainDishesServedInSpaceStreet{"NoOfMainDishesServedInSpaceStreet", 0};
inline constexpr Stored<ScrambledA> NoOfSpaceKababServed{"NoOfSpaceKababServed", 0};
inline constexpr Stored<ScrambledA> NoOfTessaractChurrosServed{"NoOfTessaractChurrosServed", 0};
inline constexpr Stored<ScrambledA> NoOfRamenServed{"NoOfRamenServed", 0};
inline constexpr Stored<ScrambledA> NoOfKobuchaTeaServed{"NoOfKobuchaTeaServed", 0};
// The key has a capital A in "HArd", unlike the name. Saved counts are filed under that spelling,
// so keep it.
inline constexpr Stored<ScrambledA> NoOfHardShellserved{"NoOfHArdShellserved", 0};
inline constexpr Stored<ScrambledA> NoOfBowlTacoserved{"NoOfBowlTacoserved", 0};
inline constexpr Stored<ScrambledA> NoOfGlucomoleAndChipsServed{"NoOfGlucomoleAndChipsServed", 0};
inline constexpr Stored<ScrambledA> NoOfSalsaAndChipsServed{"NoOfSalsaAndChipsServed", 0};
inline constexpr Stored<ScrambledA> NoOfBeansAndChipsServed{"NoOfBeansAndChipsServed", 0};

// Served inside a short window that a mission check closes (the first event schedules the
// check, which zeroes the counter unless it completes the mission).
inline constexpr Stored<ScrambledB> noOfCustomerServerdInRamenStreetIn8Secs{"noOfCustomerServerdInRamenStreetIn8Secs", 0};
// Ramen and tapas have a counter each, so a check that zeroes one leaves the other's window
// running. The counts are stored and outlive a run; it is the check's reset, not a restart of the
// game, that begins a new window.
inline constexpr Stored<ScrambledB> noOfCustomerServerdInTapasIn8Secs{"noOfCustomerServerdInTapasIn8Secs", 0};
inline constexpr Stored<ScrambledB> noOfCroquetteServerdWithBechamelSauce{"noOfCroquetteServerdWithBechamelSauce", 0};
inline constexpr Stored<ScrambledA> NoOfCustomersServedIn7SecondsAlpine{"NoOfCustomersServedIn7SecondsAlpine", 0};
inline constexpr Stored<ScrambledA> NoOfCustomersServedIn7SecondsTaco{"NoOfCustomersServedIn7SecondsTaco", 0};
// The 3 and the 15 in the name are not enforced by the declaration, which holds a bare count
// starting at 0. Changing the target or the length of the window means changing the mission check,
// while the key can stay.
inline constexpr Stored<ScrambledA> NoOf3SmoothiesIn15SecInIceCream{"NoOf3SmoothiesIn15SecInIceCream", 0};
inline constexpr Stored<ScrambledA> NoOfIceCreamIn10Seconds{"NoOfIceCreamIn10Seconds", 0};

// clang-format on

}  // namespace kalvette::Global
