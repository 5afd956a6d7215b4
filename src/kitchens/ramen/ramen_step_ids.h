#pragma once
// The ramen street's guide steps: onigiri on a tray, the first bowl of
// ramen, the boiled egg, gyoza with kombucha tea and takoyaki with nori.
// Their numbers are a block of the guide's step numbers that stays the same
// for good (the step table and the texts know the steps by them).

#include "tutorial/step_ids.h"

namespace kalvette {

inline constexpr InGameBoardingIDs ramenStreetFirstCusmtomer{289};
inline constexpr InGameBoardingIDs dragOnigiri{290};
inline constexpr InGameBoardingIDs releaseOnigiri{291};
inline constexpr InGameBoardingIDs serveOnigiri{292};
inline constexpr InGameBoardingIDs ramenIntro{293};
inline constexpr InGameBoardingIDs tapOnNoodles{294};
inline constexpr InGameBoardingIDs waitForNoodlesToBoil{295};
inline constexpr InGameBoardingIDs tapOnBrothPot{296};
inline constexpr InGameBoardingIDs dragNoodles{297};
inline constexpr InGameBoardingIDs releaseNoodles{298};
inline constexpr InGameBoardingIDs serveRamenToCustomer{299};
inline constexpr InGameBoardingIDs boildEggIntro{300};
inline constexpr InGameBoardingIDs gyozaPanIntro{301};
inline constexpr InGameBoardingIDs waitForGyozaPanToCook{302};
inline constexpr InGameBoardingIDs canPlaceKombuchaTeaOnGyoza{303};
inline constexpr InGameBoardingIDs grabKombuchaTea{304};
inline constexpr InGameBoardingIDs placeKombuchaTea{305};
inline constexpr InGameBoardingIDs serveGyozaKombuchaTeaToCustomer{306};
inline constexpr InGameBoardingIDs takoyakiIntro{307};
inline constexpr InGameBoardingIDs waitForTakoyakiToCook{308};
inline constexpr InGameBoardingIDs addNoriToTakoyaki{309};
inline constexpr InGameBoardingIDs grabNori{310};
inline constexpr InGameBoardingIDs placeNori{311};
inline constexpr InGameBoardingIDs serveTakoyakiNoriToCustomer{312};

}  // namespace kalvette
