#pragma once
// The taco street's guide steps: the first taco and the first chips (level
// 1), the bowl taco, Mexican rice and the empanada. Their numbers are a block
// of the guide's step numbers that stays the same for good (the step table
// and the texts know the steps by them).

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs LetsStartCookingTaco{313};
inline constexpr InGameBoardingIDs DragPlainTortilla{314};
inline constexpr InGameBoardingIDs ReleasePlainTortilla{315};
inline constexpr InGameBoardingIDs TapOnHardShellTacoMaker{316};
inline constexpr InGameBoardingIDs WaitFortacoToBeReady{317};
inline constexpr InGameBoardingIDs TapOnPlates{318};
inline constexpr InGameBoardingIDs DragTacoOnPlate{319};
inline constexpr InGameBoardingIDs DragTacoOnPlate2{320};
inline constexpr InGameBoardingIDs TapOnGuacamole{321};
inline constexpr InGameBoardingIDs DragGuacamoleOnPlate{322};
inline constexpr InGameBoardingIDs TacoIsReadyToServe{323};
inline constexpr InGameBoardingIDs CollectCoinsTaco{324};
inline constexpr InGameBoardingIDs LetsMakeSomeChips{325};
inline constexpr InGameBoardingIDs TapOnChipsMaker{326};
inline constexpr InGameBoardingIDs WaitForChipsToCook{327};
inline constexpr InGameBoardingIDs AddGuacamoleOnChips{328};
inline constexpr InGameBoardingIDs DragGuacamoleOnChips{329};
inline constexpr InGameBoardingIDs ReleaseGuacamoleOnChips{330};
inline constexpr InGameBoardingIDs ChipsIsReadyToServe{331};
inline constexpr InGameBoardingIDs customerOrderedBowlTaco{332};
inline constexpr InGameBoardingIDs dragPlainTortillaOnBowlTacoMaker{333};
inline constexpr InGameBoardingIDs dragPlainTortillaOnBowlTacoMakerAgain{334};
inline constexpr InGameBoardingIDs tapOnBowlTacoMaker{335};
inline constexpr InGameBoardingIDs tacoBowlMakerEnding{336};
inline constexpr InGameBoardingIDs LetsCookSomeMexicanRice{337};
// 338, the rice pot's step, is one of the shared numbers.
inline constexpr InGameBoardingIDs TapOnPlates2{339};
inline constexpr InGameBoardingIDs DragMexicanRiceOnPlate{340};
inline constexpr InGameBoardingIDs DragMexicanRiceOnPlate2{341};
inline constexpr InGameBoardingIDs NowYouCanServeRiceWithTaco{342};
inline constexpr InGameBoardingIDs customerEmpanadaIntro{343};

}  // namespace kalvette
