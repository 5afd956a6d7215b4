#pragma once
// The bakery street's guide steps: the butter-cream cake, the waffles, the
// glazed cake and the meringue.
// Their numbers are a block of the guide's step numbers that stays the same
// for good (the step table and the texts know the steps by them).

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs TapOnSquareBaseCake{147};
inline constexpr InGameBoardingIDs TapOnButterCream{148};
inline constexpr InGameBoardingIDs DragOnButterCream{149};
inline constexpr InGameBoardingIDs SelectTheButterCreamCake{150};
inline constexpr InGameBoardingIDs DragOnBakersOven{151};
inline constexpr InGameBoardingIDs WaitForCakeToBake{152};
inline constexpr InGameBoardingIDs SelectCakeFromOven{153};
inline constexpr InGameBoardingIDs DragCakeToCustomer{154};
inline constexpr InGameBoardingIDs TapHereToMakeWaffels{155};
inline constexpr InGameBoardingIDs CanAddGlazeOnCake{156};
inline constexpr InGameBoardingIDs TapOnSquareBaseCakeAgain{157};
inline constexpr InGameBoardingIDs TapOnButterCreamAgain{158};
inline constexpr InGameBoardingIDs DragOnButterCreamAgain{159};
inline constexpr InGameBoardingIDs TapOnGlaze{160};
inline constexpr InGameBoardingIDs DragGlazeOnCake{161};
inline constexpr InGameBoardingIDs SelectTheGlazedButterCreamCake{162};
inline constexpr InGameBoardingIDs DragOnBakersOvenAgain{163};
inline constexpr InGameBoardingIDs WaitForCakeToBakeAgain{164};
inline constexpr InGameBoardingIDs SelectCakeFromOvenAgain{165};
inline constexpr InGameBoardingIDs DragCakeToCustomerAgain{166};
inline constexpr InGameBoardingIDs WeCanAddMeringue{167};
// The raspberries of the celebrity-chef event's glazed cake, shown as 167 but
// ended by the raspberry on the cake rather than by a tap.
inline constexpr InGameBoardingIDs kEventRaspberries{357};

}  // namespace kalvette
