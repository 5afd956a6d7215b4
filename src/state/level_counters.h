/*
 * Holds the running tallies and yes-or-no conditions of one level as plain global variables. Each
 * is inline, so the source files that include this header share one object and need no separate
 * definition. Nothing is computed or checked here: writers change the variables directly and
 * readers see the last value written. A value outlives its level until something overwrites it, so
 * a reset or an explicit assignment has to come before a fresh count. The variables have no lock
 * and are not atomic, so their readers and writers have to share a thread or synchronise
 * themselves.
 */
#pragma once
// What happened in the level being played: totals, served-in-time counts and
// the conditions that missions and quests check at the result. The level
// flow, the customers and the kitchens write them; the profile reset clears
// them. Nothing here is stored.

namespace kalvette::Global {

// Totals of the level
inline int tipEarnedInCurrentLevel = 0;
inline int noOfCustomersServedInCurrentLevel = 0;
inline int totalNoOfCustomers = 0;
// This count and isCustomerLost below are separate variables. Changing one leaves the other as it
// was, so code that records a loss has to update each one that its readers depend on.
inline int noOfCustomersLostInALevel = 0;
// Despite the similar names, this and noOfCustomersGaveTipInALevel are independent counts; check
// which one a condition reads before changing a writer.
inline int noOfCustomerWhoPayedTipInALevel = 0;
inline int noOfCustomersGaveTipInALevel = 0;
inline int totalTipPayableInALevel = 0;
inline int totalTipRecievedInALevel = 0;
inline int discardDishesIntoDustbinInALevel = 0;
inline int noOfKidServedInALevel = 0;
inline int noOfKidServedInSandwichStreetALevel = 0;
inline int noOfWomenServedInALevelBreakFast = 0;
inline int customersComingOrederInAsianStreat = 0;
inline int waffleKeepOnTableTimeInSec = 0;
inline int sausageKeepOnTableTimeInSec = 0;
inline int TotalNoOfCoinsCollectedFromRTtoLT = 0;
inline int totalNoOfClientsServedIn3SecondsInSandwich = 0;
inline int TotalNoOfSandWichServedIn3Sec = 0;
inline int TotalNoOfCakesServedIn8Sec = 0;
inline int TotalNoOfGlucamoleServedin5Second = 0;

// Items ordered and served
inline int noOfPastaServedInALevel = 0;
inline int noOfGarlicBreadOrderedInALevel = 0;
inline int noOfPastaOrderedInALevel = 0;
inline int noOfCheeseCakeOrderedInALevel = 0;
inline int noOfChocolateTruffleOrderedInALevel = 0;
inline int noOfGarlicBreadServedInALevel = 0;
inline int noOfCheeseCakeServedInALevel = 0;
inline int noOfChocolateTruffleServedInALevel = 0;

// Served within the seconds the name says
inline int noOfCoffeeServedIn3Seconds = 0;
// The limit is part of the name only; no time is stored, so the code that increments the count has
// to do the timing. The 3 and 5 second counts do not feed each other: a cup served in 2 seconds
// needs two increments to appear in both.
inline int noOfCoffeeServedIn5Seconds = 0;
inline int noOfCustomerServedIn3Seconds = 0;
inline int noOfPizzaServedIn10Seconds = 0;
inline int noOfPizzaServedIn5Seconds = 0;
inline int noOfLemonIcedTeaServedIn7Seconds = 0;
inline int noOfChickenWingsServedIn8Seconds = 0;
inline int noOfQuesadillaServedIn4Seconds = 0;
inline int noOfSmoothiesServedIn7Seconds = 0;
inline int noOfNeutronZingServedIn7Seconds = 0;
inline int noOfQuesadillaServedIn10Seconds = 0;
inline int noOfStartSteakServedIn4Seconds = 0;
inline int noOfStartSteakServedIn10Seconds = 0;
inline int noOfChimichangaServedIn6Seconds = 0;
inline int noOfAstroBurritoServedIn6Seconds = 0;
inline int noOfCakeServedIn5Seconds = 0;
inline int noOfHotCholteServedIn5sec = 0;
inline int noOfGreenTeaServedIn8Seconds = 0;
inline int noOfTofuServedIn7Seconds = 0;
inline int noOfPuddingServedIn2Seconds = 0;
inline int noOfBBQPork_N_ZucchiniServedIn10Seconds = 0;
// The start of the time window is not kept here, so whoever writes this has to track it elsewhere.
inline int noOfBBQRootBeersServe3In6Seconds = 0;
inline int noOfBBQCornDogsServe3In6Seconds = 0;
inline int noOfBBQMac_N_CheeseServe3In6Seconds = 0;
inline int noOframenGyozaServe3In6Seconds = 0;
inline int noOfBreakfastCustomerServeIn1Seconds = 0;
inline int noOfBreakfast2EggsServeIn3Seconds = 0;
inline int noOfBreakfast2PancakeServeIn7Seconds = 0;
inline int noOfBreakfast2JuiceServeIn2Seconds = 0;
inline int noOfBreakfast4SausageServeIn6Seconds = 0;
inline int noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds = 0;
inline int noOfWaffleStreetWaffleServe3In3Seconds = 0;
inline int noOfRedVelvetHotChocolateServe3In3Seconds = 0;
inline int noOfWaffleMade3In7Seconds = 0;
inline int noOfServe3BubbleTeasIn5Seconds = 0;

// Conditions of the level
inline bool isCustomerLost = false;
// The start value false covers both "not checked yet" and "checked and not met". A reader cannot
// tell the two apart, so the check has to run before the result is read.
inline bool isEarningDifferenceFromTargetIs200 = false;
inline bool isDishBurned = false;
inline bool isPastasInAllPlates = false;
inline bool isMainDishMadeInKitchen = false;
inline bool isDishDumpInDustbinWhileEarningZero = false;
inline bool isdifferentPizzaOnTableTop = false;
inline bool isCollectMoneyOf4PeopleFromLeftToRight = false;
inline bool isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet = false;
inline bool isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel = false;
inline bool isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4 = false;
inline bool isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = false;
inline bool isFillTheTabletopWithDifferentDishes = false;
inline bool isCollectTipFromEveryCustomer = false;
// The flags with a place in their name are independent of isCollectTipFromEveryCustomer: setting
// one does not set the general one, nor the reverse.
inline bool isCollectTipFromEveryCustomerInMexican = false;
inline bool isCollectTipFromEveryCustomerInAsian = false;
inline bool isCollectTipFromEveryCustomerInBBQ = false;
inline bool isCollectTipFromEveryCustomerInTapas = false;
inline bool isCollectTipFromEveryCustomerInSpaceStreet = false;
inline bool isCollectTipFromEveryCustomerInRamenStreet = false;
inline bool isCollectTipFromEveryCustomerInAlpine = false;
inline bool isCollectTipFromEveryCustomerInTacoStreet = false;
inline bool leaveBurntMealMoreThanAMinute = false;
inline bool isEveryBakeryAppUpgrdToLv1 = false;
inline bool isdifferentCakeOnTableTop = false;
inline bool isCustomerWentSad = false;
inline bool isdifferentDishesOnTableTop = false;
inline bool isSandwichMadewithAllIngredients = false;
inline bool isGrillEmptyFor5Sec = false;
inline bool is4CoinsPickedInASec = false;
inline bool isFillTheTabletopWithDifferentAsianDishes = false;
inline bool isFillTheTabletopWithDifferentDishesInBreakfastCity = false;
inline bool isBreakfastEggPanEmptyFor6Sec = false;
inline bool isAlldoomFilled = false;
inline bool isLevelCompleteUsingOneTableTop = false;
inline bool isMake3PortionsOfBobaPearlsWithoutReleasingYourFinger = false;

// First-time markers of single kitchens
inline bool pizzaFirstOrder = false;
inline bool pizzaUnlockCheese = false;

// Every counter and condition above back to its start value, as a new start
// of the program has them (a next run in the same process, or a new player).
void ResetLevelCounters();

}  // namespace kalvette::Global
