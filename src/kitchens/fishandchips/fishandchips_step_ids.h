#pragma once
// The fish-and-chips street's guide steps: the first cod, battered, fried,
// plated and served. Their numbers are a block of the guide's step numbers
// that stays the same for good (the step table and the texts know the steps
// by them).

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs FirstCustomerFishAndChips{233};
inline constexpr InGameBoardingIDs TapOnCod{234};
inline constexpr InGameBoardingIDs TapOnbeerBatter{235};
inline constexpr InGameBoardingIDs WaitForFryCod{236};
inline constexpr InGameBoardingIDs TapOnPlateFishAndChips{237};
inline constexpr InGameBoardingIDs DragCodToPlateAndServeItToCustomer{238};

}  // namespace kalvette
