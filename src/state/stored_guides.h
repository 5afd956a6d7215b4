/*
 * Records which guides a player has finished, one key for each, so that a guide runs until its end
 * is reached and then stays away. Feature code reads the flag when the player meets the feature,
 * and the guide writes it on finishing; a guide that is broken off leaves it false and is due
 * again. All flags start false, so a new guide added here also becomes due for long-standing
 * players. The daily quest flags have a kind of their own because storing them has a second
 * effect.
 */
#pragma once
// Stored tutorial flags: whether each guide is done. A false flag makes the
// code that meets the feature start its guide; the guide's end sets it.

#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// The first run, the screens and the features around them.
inline constexpr Stored<Flag> isWelcomingOnBoardingDone{"isWelcomingOnBoardingDone", false};
// The key lacks the "On" that the constant's name has. Keep the string as it is: an account that
// finished this guide would otherwise read false and get it again.
inline constexpr Stored<Flag> isLetsStartCookingOnBoardingDone{"isLetsStartCookingBoardingDone", false};
inline constexpr Stored<Flag> isUpgradeScreenOnBoardingDone{"isUpgradeScreenOnBoardingDone", false};
inline constexpr Stored<Flag> isMissionOnBoardingDone{"isMissionOnBoardingDone", false};
// Named for showing a guide, not for one being done, so the header's rule that false means due may
// not fit. Check how it is read before setting it along with its neighbours.
inline constexpr Stored<Flag> showOnBoardingForMissions{"showOnBoardingForMissions", false};
inline constexpr Stored<Flag> isAchievementOnBoardingDone{"isAchievementOnBoardingDone", false};
inline constexpr Stored<Flag> isLevelUpOnBoardingDone{"isLevelUpOnBoardingDone", false};
inline constexpr Stored<Flag> isExteriorUpgradeOnBoardingDone{"isExteriorUpgradeOnBoardingDone", false};
// Earning info and upgrade info are two guides with two flags; finishing one leaves the other due.
inline constexpr Stored<Flag> isStatEarningInfoOnBoardingDone{"isStatEarningInfoOnBoardingDone", false};
inline constexpr Stored<Flag> isStatUpgradeInfoOnBoardingDone{"isStatUpgradeInfoOnBoardingDone", false};
inline constexpr Stored<Flag> isCollectAllCoinsOnBoardingDone{"isCollectAllCoinsOnBoardingDone", false};
inline constexpr Stored<Flag> IsCityUnlockOnBoardingDone{"IsCityUnlockOnBoardingDone", false};
inline constexpr Stored<Flag> isCruiseRoyaleOnBoardingDone{"isCruiseRoyaleOnBoardingDone", false};
inline constexpr Stored<Flag> IsSpaceStreetTripOnBoardingDone{"IsSpaceStreetTripOnBoardingDone", false};
inline constexpr Stored<Flag> BubbleteaunlockonboardingDone{"BubbleteaunlockonboardingDone", false};
inline constexpr Stored<Flag> IsPartyBusOnBoardingDone{"IsPartyBusOnBoardingDone", false};
// Distinct from the flag above, whose name differs by "Info" alone. Mixing them up compiles
// without complaint, and one guide would then repeat while the other never starts.
inline constexpr Stored<Flag> IsPartyBusInfoOnBoardingDone{"IsPartyBusInfoOnBoardingDone", false};

// Guides of the pasta street.
inline constexpr Stored<Flag> isPastaOnBoardingDone{"isPastaOnBoardingDone", false};
inline constexpr Stored<Flag> isCoffeeOnBoardingDone{"isCoffeeOnBoardingDone", false};
inline constexpr Stored<Flag> isGarlicBreadOnBoardingDone{"isGarlicBreadOnBoardingDone", false};
inline constexpr Stored<Flag> isWhitePastaOnBoardingDone{"isWhitePastaOnBoardingDone", false};
inline constexpr Stored<Flag> isBasilUnlockedOnBoardingDone{"isBasilUnlockedOnBoardingDone", false};
inline constexpr Stored<Flag> isCheeseUnlockedOnBoardingDone{"isCheeseUnlockedOnBoardingDone", false};
inline constexpr Stored<Flag> isOlivesUnlockedOnBoardingDone{"isOlivesUnlockedOnBoardingDone", false};
inline constexpr Stored<Flag> isCheeseCakeOnBoardingDone{"isCheeseCakeOnBoardingDone", false};
inline constexpr Stored<Flag> isBruschettaOnBoardingDone{"isBruschettaOnBoardingDone", false};
inline constexpr Stored<Flag> isPeachTeaOnBoardingDone{"isPeachTeaOnBoardingDone", false};
// Guides such as this one and the burned pasta one wait for a mishap, so they can stay false for a
// long time on an account that has finished the rest of the street.
inline constexpr Stored<Flag> isRanOutOfCheeseOnBoardingDone{"isRanOutOfCheeseOnBoardingDone", false};
inline constexpr Stored<Flag> isRanOutOfBruschettaOnBoardingDone{"isRanOutOfBruschettaOnBoardingDone", false};
inline constexpr Stored<Flag> isBurnedPastaOnBoardingDone{"isBurnedPastaOnBoardingDone", false};
inline constexpr Stored<Flag> isLemonTeaOnBoardingDone{"isLemonTeaOnBoardingDone", false};

// Guides of the other streets.
inline constexpr Stored<Flag> isPizzaFirstOrderOnBoardingDone{"isPizzaFirstOrderDone", false};
inline constexpr Stored<Flag> isPizzaBakeWithOliveOnBoardingDone{"isPizzaBakeWithOliveOnBoardingDone", false};
inline constexpr Stored<Flag> isBakerFirstOrderOnBoardingDone{"isBakerFirstOrderDone", false};
inline constexpr Stored<Flag> isBakerGlazeButterCakeOnBoardingDone{"isBakerGlazeButterCakeOnBoardingDone", false};
inline constexpr Stored<Flag> IsGlazeUnlockingOnBoardingDone{"IsGlazeUnlockingOnBoardingDone", false};
inline constexpr Stored<Flag> IsMeringueForGarnishingOnBoardingDone{"IsMeringueForGarnishingOnBoardingDone", false};
inline constexpr Stored<Flag> isMashPotatoOnBoardingDone{"isMashPotatoOnBoardingDone", false};
inline constexpr Stored<Flag> isGrilledCornOnBoardingDone{"isGrilledCornOnBoardingDone", false};
inline constexpr Stored<Flag> isMacNCheeseOnBoardingDone{"isMacNCheeseOnBoardingDone", false};
inline constexpr Stored<Flag> isCornDogOnBoardingDone{"isCornDogOnBoardingDone", false};
// The level number is plain text in the key, not a value that anything here reads. If the guide
// moves to another level, leave the key alone, or players who finished it will see it again.
inline constexpr Stored<Flag> isLevel_1_OnboardingInWaffleStreetDone{"isLevel_1_OnboardingInWaffleStreetDone", false};
inline constexpr Stored<Flag> isLevel_5_OnboardingInWaffleStreetDone{"isLevel_5_OnboardingInWaffleStreetDone", false};
inline constexpr Stored<Flag> isLevel_15_OnboardingInWaffleStreetDone{"isLevel_15_OnboardingInWaffleStreetDone", false};
inline constexpr Stored<Flag> isLevel_25_OnboardingInWaffleStreetDone{"isLevel_25_OnboardingInWaffleStreetDone", false};
inline constexpr Stored<Flag> IsIceCreamStreetFridgeOnboardingDone{"IsIceCreamStreetFridgeOnboardingDone", false};
// The key has no mark between "1" and "Bubbletea", while the level 18 key below does. Building
// these keys from a common pattern would miss this one.
inline constexpr Stored<Flag> Islevel_1_BubbleteaOnboardingDone{"Islevel_1BubbleteaOnboardingDone", false};
inline constexpr Stored<Flag> Islevel_18_BubbleteaOnboardingDone{"Islevel_18_BubbleteaOnboardingDone", false};
inline constexpr Stored<Flag> Islevel_1_FishAndOnboardingDone{"Islevel_1_FishAndOnboardingDone", false};
inline constexpr Stored<Flag> TeachBratwurstDone{"TeachBratwurstDone", false};
inline constexpr Stored<Flag> TeachRostiDone{"TeachRostiDone", false};
inline constexpr Stored<Flag> IsSpaceStreetGamePlayBoardingDone{"IsSpaceStreetGamePlayBoardingDone", false};
inline constexpr Stored<Flag> IsSpaceStreetLevelResultBoardingDone{"IsSpaceStreetLevelResultBoardingDone", false};
inline constexpr Stored<Flag> isRamenStreetLevel1OnBoardingDone{"isRamenStreetLevel1OnBoardingDone", false};
inline constexpr Stored<Flag> isRamenStreetLevel3OnBoardingDone{"isRamenStreetLevel3OnBoardingDone", false};
inline constexpr Stored<Flag> isRamenStreetLevel11OnBoardingDone{"isRamenStreetLevel11OnBoardingDone", false};
inline constexpr Stored<Flag> isRamenStreetLevel27OnBoardingDone{"isRamenStreetLevel27OnBoardingDone", false};
// Level 1 has two flags, for the taco and for the chips, so the level's guiding is complete only
// when both are true.
inline constexpr Stored<Flag> isTacoStreetLevel1TacoOnBoardingDone{"isTacoStreetLevel1TacoOnBoardingDone", false};
inline constexpr Stored<Flag> isTacoStreetLevel1ChipsOnBoardingDone{"isTacoStreetLevel1ChipsOnBoardingDone", false};
inline constexpr Stored<Flag> isTacoStreetLevel14MexicanRiceOnBoardingDone{"isTacoStreetLevel14MexicanRiceOnBoardingDone", false};
// The names change pattern here and the levels are out of order, 1, 14, 7, 18. The order of the
// lines has no effect, since each flag is found by its key.
inline constexpr Stored<Flag> tacoLevel7OnBoardingDone{"tacoLevel7OnBoardingDone", false};
inline constexpr Stored<Flag> tacoLevel18OnBoardingDone{"tacoLevel18OnBoardingDone", false};

// Quests and daily quests. The "_v3" flags are also handed to the daily quests when stored.
inline constexpr Stored<Flag> IsQuestActivatedOnBoardingDone{"IsQuestActivatedOnBoardingDone", false};
// Differs from the flag above by the final 1 alone, yet it is a separate value: storing true in
// one leaves the other false.
inline constexpr Stored<Flag> IsQuestActivatedOnBoardingDone1{"IsQuestActivatedOnBoardingDone1", false};
inline constexpr Stored<Flag> IsQuestClaimedOnBoardingDone{"IsQuestClaimedOnBoardingDone", false};
// QuestFlag, not Flag: turning this into a plain Flag would still store the value, but the daily
// quests would no longer be handed it. The "_v3" is in the key only, so a value stored under the
// name without it is not read here.
inline constexpr Stored<QuestFlag> isDailyQuestGeneralOnBoardingDone{"isDailyQuestGeneralOnBoardingDone_v3", false};
inline constexpr Stored<QuestFlag> isDailyQuestClaimOnBoardingDone{"isDailyQuestClaimOnBoardingDone_v3", false};
inline constexpr Stored<QuestFlag> isDailyQuestAfterClaimInstructionOnBoardingDone{"isDailyQuestAfterClaimInstructionOnBoardingDone_v3", false};
// Also named for showing, not for being done, so true and false may not mean what they do in the
// three flags above.
inline constexpr Stored<QuestFlag> showOnBoardingForDailyQuest{"showOnBoardingForDailyQuest_v3", false};

// Guides of the timed events.
inline constexpr Stored<Flag> SuperChefBoardingDone{"SuperChefBoardingDone", false};
inline constexpr Stored<Flag> SuperChefHeartLossBoardingDone{"SuperChefHeartLossBoardingDone", false};
inline constexpr Stored<Flag> SuperChefTastryPastryOnBoardingDone{"SuperChefTastryPastryOnBoardingDone", false};
inline constexpr Stored<Flag> SuperChefNoBurnOnBoardingDone{"SuperChefNoBurnOnBoardingDone", false};
// Not the same as SuperChefHeartLossBoardingDone above: "Lose" and "Loss" are two keys, and the
// celebrity-chef event has the same pair. Check which one a guide reads before clearing either.
inline constexpr Stored<Flag> SuperChefHeartLoseFtue{"SuperChefHeartLoseFtue", false};
inline constexpr Stored<Flag> QuilloEventBoardingDone{"QuilloEventBoardingDone", false};
inline constexpr Stored<Flag> QuilloEventHeartLossBoardingDone{"QuilloEventHeartLossBoardingDone", false};
inline constexpr Stored<Flag> QuilloEventTastryPastryOnBoardingDone{"QuilloEventTastryPastryOnBoardingDone", false};
inline constexpr Stored<Flag> QuilloEventNoBurnOnBoardingDone{"QuilloEventNoBurnOnBoardingDone", false};
inline constexpr Stored<Flag> QuilloEventHeartLoseFtue{"QuilloEventHeartLoseFtue", false};
// First and second order are tracked apart, so a player who stops after the first order keeps this
// flag and is still due the second guide.
inline constexpr Stored<Flag> isQuilloFirstOrderOnBoardingDone{"isQuilloFirstOrderOnBoardingDone", false};
inline constexpr Stored<Flag> isQuilloSecondOrderOnBoardingDone{"isQuilloSecondOrderOnBoardingDone", false};

// clang-format on

}  // namespace kalvette::Global
