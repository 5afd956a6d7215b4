#pragma once
// The waffle street's guide steps: the first waffle (level 1), the domes
// (from level 5), the waffle with ice cream (level 15) and the ice cream dish
// (level 25). Their numbers
// are a block of the guide's step numbers that stays the same for good.

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs FirstCustomerInWaffleStreet{168};
inline constexpr InGameBoardingIDs TapOnWaffleMaker{169};
inline constexpr InGameBoardingIDs WaitForWaffleToCook{170};
inline constexpr InGameBoardingIDs DragWaffleToTable{171};
inline constexpr InGameBoardingIDs PlaceWaffleOnTable{172};
inline constexpr InGameBoardingIDs DragChocolateSyrup{173};
inline constexpr InGameBoardingIDs DragChocolateSyrupOnWaffle{174};
inline constexpr InGameBoardingIDs WaffleIsReady{175};
inline constexpr InGameBoardingIDs TapOnWafflePlate{176};
inline constexpr InGameBoardingIDs DragWaffleToPlate{177};
inline constexpr InGameBoardingIDs PlaceWaffleOnPlate{178};
inline constexpr InGameBoardingIDs ServeWaffleToCustomer{179};
inline constexpr InGameBoardingIDs TapOnIceCreamAgain{180};
inline constexpr InGameBoardingIDs DragBlueberrySyrup{181};
inline constexpr InGameBoardingIDs DragBlueberrySyrupOnTable{182};
inline constexpr InGameBoardingIDs DragIceCreamDishToCustomer{183};
inline constexpr InGameBoardingIDs DomePlate{184};
inline constexpr InGameBoardingIDs TapOnIceCream_Level15{185};
inline constexpr InGameBoardingIDs PrepareSomeWaffle_Level15{186};
inline constexpr InGameBoardingIDs WaitWaffleForCooking_Level15{187};
inline constexpr InGameBoardingIDs DragWaffleOnTable_Level15{188};
inline constexpr InGameBoardingIDs PlaceWaffleToTable_Level15{189};
inline constexpr InGameBoardingIDs DragStrawberySyrupOnTable_Level15{190};
inline constexpr InGameBoardingIDs PlaceStrawberySyrupOnTable_Level15{191};
inline constexpr InGameBoardingIDs DishReady_level15{192};
inline constexpr InGameBoardingIDs TapOnPlateChuck_level15{193};
inline constexpr InGameBoardingIDs DragWaffleToPlate_level15{194};
inline constexpr InGameBoardingIDs PlaceWaffleOnPlate_level15{195};
inline constexpr InGameBoardingIDs ServeWaffleToCustomer_level15{196};

}  // namespace kalvette
