#pragma once
// The barbecue street's guide steps: the mashed potato, the pork chop, the
// grilled corn, the mac and cheese with root beer and the corn dog.
// Their numbers are a block of the guide's step numbers that stays the same
// for good (the step table and the texts know the steps by them).

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs customerOrderMashPotato{123};
inline constexpr InGameBoardingIDs tapOnMashPotato{124};
inline constexpr InGameBoardingIDs dragMashPotatoToPlate{125};
inline constexpr InGameBoardingIDs serveMashPotatoToCustomer{126};
inline constexpr InGameBoardingIDs timeToBBQ{127};
inline constexpr InGameBoardingIDs tapOnPorkChop{128};
inline constexpr InGameBoardingIDs porkChopCooking{129};
inline constexpr InGameBoardingIDs tapOnPlate{130};
inline constexpr InGameBoardingIDs dragPorkChopOnPlate{131};
inline constexpr InGameBoardingIDs servePorkChopToCustomer{132};
inline constexpr InGameBoardingIDs grilledCornIntro{133};
inline constexpr InGameBoardingIDs macNCheeseOvenReady{134};
inline constexpr InGameBoardingIDs tapOnOven{135};
inline constexpr InGameBoardingIDs waitForMacNCheeseCooking{136};
inline constexpr InGameBoardingIDs canPutRootBeerOnMacNCheese{137};
inline constexpr InGameBoardingIDs tapOnRootBeer{138};
inline constexpr InGameBoardingIDs rootBeerOnThePlate{139};
inline constexpr InGameBoardingIDs serveRootBeerToCustomer{140};
inline constexpr InGameBoardingIDs cornDogFryerAvailable{141};
inline constexpr InGameBoardingIDs tapOnCornDogFryer{142};
inline constexpr InGameBoardingIDs waitForCornDogCooking{143};
inline constexpr InGameBoardingIDs tapOnGrilledPotatos{144};
inline constexpr InGameBoardingIDs dragGrilledPotatoOnCornDogPlate{145};
inline constexpr InGameBoardingIDs serveCornDogToCustomer{146};

}  // namespace kalvette
