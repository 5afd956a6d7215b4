#pragma once
// Stored progress markers of the account: the pending level-up, the demo
// level, one-time popups and a few mission conditions.

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// A player level-up waits to be shown.
inline constexpr Stored<Flag> isPlayerLevelUp{"PLU", false};
inline constexpr Stored<Int> levelPlayedSincePlayerLevelUp{"levelPlayedSincePlayerLevelUp", 0};
inline constexpr Stored<ScrambledB> playerXPLevel{"playerXPLevel", 0};
inline constexpr Stored<Flag> IsDemoLevelCompleted{"IsDemoLevelCompleted", false};
// The time booster may be offered in the level being played.
inline constexpr Stored<Flag> isBoosterEnabledForUser{"BoosterForUser", false};
// Sent-once engagement reports for levels 6, 9 and 16 of the pasta street.
inline constexpr Stored<Flag> ow_engagement_1{"ow_engagement_1", false};
inline constexpr Stored<Flag> ow_engagement_2{"ow_engagement_2", false};
inline constexpr Stored<Flag> ow_engagement_3{"ow_engagement_3", false};
inline constexpr Stored<Flag> isGoogleplayLoggedinOnce{"isGoogleplayLoggedinOnce", false};
inline constexpr Stored<Flag> isGoogleplayLoggedinOnceFreenCoin{"isGoogleplayLoggedinOnceFreenCoin", false};
inline constexpr Stored<Flag> IsRatingPopUpShown{"IsRatingPopUpShown", false};
inline constexpr Stored<Flag> IsAgreementPopUpShown{"IsAgreementPopUpShown", false};
// The city discount offer and its countdown.
inline constexpr Stored<Flag> IsLocationDiscountShown{"IsLocationDiscountShown", false};
inline constexpr Stored<Text> LocationDiscountStartTime{"LocationDiscountStartTime", ""};
inline constexpr Stored<Flag> IsLocationDiscountTimerExpired{"IsLocationDiscountTimerExpired", false};
inline constexpr Stored<Flag> IsSpaceStreetAllLevelsCompleted{"IsSpaceStreetAllLevelsCompleted", false};
inline constexpr Stored<Flag> IsLevel1_IceCreamStreetOnboardinDone{"IsLevel1_IceCreamStreetOnboardinDone", false};
inline constexpr Stored<Flag> tacoSecondCustomerCame{"tacoSecondCustomerCame", false};
// Mission conditions.
inline constexpr Stored<Flag> IsAsianNinePanAreUsedOnce{"IsAsianNinePanAreUsedOnce", false};
inline constexpr Stored<ScrambledA> MakeEverySingleDish{"MakeEverySingleDish", 0};
inline constexpr Stored<Int> MakeEverySingleAsianDish{"MakeEverySingleAsianDish", 0};
inline constexpr Stored<ScrambledB> RepetALevelRightAfterPlayingIt{"RepeatALevelRightAfterPlayingIt", 0};
// The Alpine levels played, each followed by "|".
inline constexpr Stored<Text> LevelsPlayedAlpine{"LevelsPlayedAlpine", ""};
inline constexpr Stored<Int> statPastaLevel{"statPastaLevel", 0};
inline constexpr Stored<Flag> IsBuyYourKalvetteAMahjong{"IsBuyYourKalvetteAMahjong", false};
inline constexpr Stored<Flag> IsMakeYourKalvettemoreEntertaining{"IsMakeYourKalvettemoreEntertaining", false};

// clang-format on

}  // namespace kalvette::Global
