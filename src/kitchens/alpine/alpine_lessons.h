#pragma once
// The Alpine street's lessons: the first bratwurst in a pretzel bun with
// ketchup (level 1) and the first rosti with melted cheese (level 12). The
// kitchen tells each thing the player did; a call does nothing unless it
// answers the step shown.

#include "tutorial/step_ids.h"

namespace kalvette {

// The street's guide steps; their numbers stay the same for good.
inline constexpr InGameBoardingIDs HelloWillTeachHowToMakeBratwurst{239};
inline constexpr InGameBoardingIDs WeWillNeedToPrepareSausage{240};
inline constexpr InGameBoardingIDs ItWillTakeAMoment{241};
inline constexpr InGameBoardingIDs SausageIsNowReadyTapToCook{242};
inline constexpr InGameBoardingIDs WaitUntilItIsRoasted{243};
inline constexpr InGameBoardingIDs TapHereOnPlate{244};
inline constexpr InGameBoardingIDs TapHereToTakeOnePretzelBun{245};
inline constexpr InGameBoardingIDs PlacePretzelBunHere{246};
inline constexpr InGameBoardingIDs TakeSausageFromPan{247};
inline constexpr InGameBoardingIDs PlaceSausageHere{248};
inline constexpr InGameBoardingIDs CustomerAlsoWantsKetchup{249};
inline constexpr InGameBoardingIDs PlaceKetchupHere{250};
inline constexpr InGameBoardingIDs BratwurstIsReadyToServe{251};
inline constexpr InGameBoardingIDs YouHaveUnlockedRosti{252};
inline constexpr InGameBoardingIDs TapaOnGratedPotatoToStartCooking{253};
inline constexpr InGameBoardingIDs ItWillBeCookedInFewSeconds{254};
inline constexpr InGameBoardingIDs GratedPotatoIsReadyNowWeCanPutCheese{255};
inline constexpr InGameBoardingIDs PlaceCheeseHere{256};
inline constexpr InGameBoardingIDs PlacePlateHere{257};
inline constexpr InGameBoardingIDs RostiIsReadyToServe{258};

}  // namespace kalvette

namespace kalvette::alpine_lessons {

// Adds the street's rows to the step table while its scene is built.
void AddSteps();
// A sausage maker's switch was pressed.
void SwitchPressed();
// A unit of the sausage maker finished its bratwurst.
void SausageMade();
// A raw bratwurst, or the grated potato, went into a pan.
void PanStarted(int ingredient);
// A pan's food finished cooking.
void Cooked(int ingredient);
// A plate was set out from the stack.
void PlateSetOut();
// An ingredient was picked up, and landed where it was asked for.
void Taken(int ingredient);
void Landed(int ingredient);
// The cheese melted into the rosti.
void CheeseMelted();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();

}  // namespace kalvette::alpine_lessons
