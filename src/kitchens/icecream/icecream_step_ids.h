#pragma once
// The ice cream street's guide steps: the first cone (level 1) and the
// freezer (level 3). Their numbers are a block of the guide's step numbers
// that stays the same for good.

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs WelcomeToTheFloatingIslands{204};
inline constexpr InGameBoardingIDs TapOnTheCandyFlossIceCreamMaker{205};
inline constexpr InGameBoardingIDs WaitForCandyFloss{206};
inline constexpr InGameBoardingIDs TapOnCandyFlossWafer{207};
inline constexpr InGameBoardingIDs DropTheWaferConeOnTheSlot{208};
inline constexpr InGameBoardingIDs TapOnTheIceCreamMakerButtonStart{209};
inline constexpr InGameBoardingIDs TapOnTheIceCreamMakerButtonStop{210};
inline constexpr InGameBoardingIDs ShowIceCreamOverflowMsg{211};
inline constexpr InGameBoardingIDs ShowIceCreamMeltMsg{212};
inline constexpr InGameBoardingIDs AddSourPatch{213};
inline constexpr InGameBoardingIDs PickTheSourPatch{214};
inline constexpr InGameBoardingIDs DropTheSourPatchOnIceCream{215};
inline constexpr InGameBoardingIDs ServeIceCreamToCustomer{216};
inline constexpr InGameBoardingIDs ShowFridgeOnboarding{217};

}  // namespace kalvette
