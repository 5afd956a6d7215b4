#pragma once
// The pasta street's own guide steps: its first red pasta, the coffee, the
// burnt sauce, the garlic bread, the cheese cake, the white sauce and the
// items its levels unlock. Their numbers are a block of the guide's step
// numbers that stays the same for good (the step table and the texts know
// the steps by them). The steps that shared screens and the guide's flow
// also name stay in tutorial/step_ids.h.

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs firstPastaOrderedParent{1};
inline constexpr InGameBoardingIDs tapOnPastaMsg{3};
inline constexpr InGameBoardingIDs tapOnRedSauceMsg{4};
inline constexpr InGameBoardingIDs sauceWillNeedSomeTimeMsg{5};
inline constexpr InGameBoardingIDs coffeeParent{11};
inline constexpr InGameBoardingIDs sauceBurnedParent{15};
inline constexpr InGameBoardingIDs garlicBreadParent{19};
inline constexpr InGameBoardingIDs cheeseUnlocked{24};
inline constexpr InGameBoardingIDs olivesUnlocked{25};
inline constexpr InGameBoardingIDs cheeseCakeParent{31};
inline constexpr InGameBoardingIDs youCanServeCheeseCake{32};
inline constexpr InGameBoardingIDs servingCheeseCakeIsOptional{33};
inline constexpr InGameBoardingIDs youGotCheeseCakeFree{34};
inline constexpr InGameBoardingIDs peachTeaUnlocked{36};
inline constexpr InGameBoardingIDs bruschettaParent{47};
inline constexpr InGameBoardingIDs youCanServeBruschetta{48};
inline constexpr InGameBoardingIDs servingBruschettaIsOptional{49};
inline constexpr InGameBoardingIDs youGotBruschettaFree{50};
inline constexpr InGameBoardingIDs onceCheeseCakeMsg{52};
inline constexpr InGameBoardingIDs onceBruschettaMsg{53};
inline constexpr InGameBoardingIDs cheeseCakeParentUI{54};
inline constexpr InGameBoardingIDs servingCheeseCakeIsOptionalUI{56};
inline constexpr InGameBoardingIDs youGotCheeseCakeFreeUI{57};
inline constexpr InGameBoardingIDs bruschettaParentUI{58};
inline constexpr InGameBoardingIDs servingBruschettaIsOptionalUI{60};
inline constexpr InGameBoardingIDs youGotBruschettaFreeUI{61};
inline constexpr InGameBoardingIDs youCanServeWhiteSaucePasta{69};
inline constexpr InGameBoardingIDs tapOnWhiteSauce{70};
inline constexpr InGameBoardingIDs whiteSauceIsCooking{71};
inline constexpr InGameBoardingIDs extraWhiteSauce{74};
inline constexpr InGameBoardingIDs basilIntro{77};

}  // namespace kalvette
