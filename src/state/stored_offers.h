#pragma once
// Stored state of offers, the store, the party bus, the slot machine, the
// quests' switches and the rate-us popup.

#include "state/stored.h"
#include "state/stored_special.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Lifetime totals and payer state.
inline constexpr Stored<Int> monetizedGCCollection{"mGCC", 0};
inline constexpr Stored<Int> monetizedPCCollection{"mPCC", 0};
inline constexpr Stored<Float> totalUsdSpentOnIap{"totalUsdSpentOnIap", 0.0f};
inline constexpr Stored<Int> totalOffersCompleted{"totalOffersCompleted", 0};
inline constexpr Stored<Flag> IsPredictedNonPayer{"IsPredictedNonPayer", false};
inline constexpr Stored<ScrambledB> totalCoinsCollectedFromDailyReward{"totalCoinsCollectedFromDailyReward", 0};
inline constexpr Stored<ScrambledB> totalGemsCollectedFromDailReward{"totalGemsCollectedFromDailReward", 0};

// The daily reward calendar's first day as date text (not the session books' FirstLaunchDate).
inline constexpr Stored<Text> firstLaunchDate{"firstLaunchDate", ""};

// Store offers, Cyber Monday and the 20-dollar pack.
inline constexpr Stored<Text> CurrentOfferID{"CurrentOfferID", ""};
inline constexpr Stored<Int> TotalOffersRemaining{"TotalOffersRemaining", 10};
inline constexpr Stored<Flag> isEarnedFromStoreFreeSection{"isEarnedFromStoreFreeSection", false};
inline constexpr Stored<ScrambledA> ActiveOfferID{"ActiveOfferID", 2};
inline constexpr Stored<Flag> Is20DollarIapPurchasedOnce{"Is20DollarIapPurchasedOnce", false};
inline constexpr Stored<ScrambledA> NumberOfTimes20DollarIAPPurchased{"NumberOfTimes20DollarIAPPurchased", 0};
inline constexpr Stored<Flag> IsCyberMondayOfferOver{"IsCyberMondayOfferOver", false};
inline constexpr Stored<Flag> IsCyberMondayOfferAutoShownOnce{"IsCyberMondayOfferAutoShownOnce", false};

// The starter-pack pitch and the city offer.
inline constexpr Stored<Text> OfferTriggerTime{"OfferTriggerTime", ""};
inline constexpr Stored<Flag> canShowPitchingSystem{"canShowPitchingSystem", true};
inline constexpr Stored<Flag> isPitchingSystemVariableSet{"isPitchingSystemVariableSet", false};
inline constexpr Stored<Flag> IsResturantOfferEnabledFromSwrve{"IsResturantOfferEnabledFromSwrve", false};

// The party bus. Its level is worked out from the claims; a write of it stores
// nothing, so it reads what an earlier build stored, or 0.
inline constexpr Stored<Int> noOfPartyBusFunded{"noOfPartyBusFunded", 0};
inline constexpr Stored<Int> noOfPartyBusRewared{"noOfPartyBusRewared", 0};
inline constexpr Stored<IntWithoutWrite> partyBusLevel{"partyBusLevel", 0};
inline constexpr Stored<Text> lastPartyClaimTime{"lastPartyClaimTim", ""};
inline constexpr Stored<Text> LastPartyStartTime{"LastPartyStartTime", ""};

// The slot machine.
inline constexpr Stored<Flag> isFirstSpinDone{"isFirstSpinDone", false};
inline constexpr Stored<Flag> isFirstSpinDoneThenResetForAd{"isFirstSpinDoneThenResetForAd", false};

// The timed quests' experiment, and daily-quest flags (the "_v3" ones are also handed to
// the daily quests when stored).
inline constexpr Stored<Flag> shouldActivateQuestForPlayer{"shouldActivateQuestForPlayer", false};
inline constexpr Stored<Flag> isLowPayoutQuestBucket{"isLowPayoutQuestBucket", false};
inline constexpr Stored<Flag> isPlayerEligibleForQuestSetOnce{"isPlayerEligibleForQuestSetOnce", false};
inline constexpr Stored<Flag> isGiftBoxClaimed{"isGiftBoxClaimed", false};
inline constexpr Stored<Flag> autoEnableQuestPopup{"autoEnableQuestPopup_v3", true};
inline constexpr Stored<QuestFlag> isDailyQuestClaimProgressReward{"isDailyQuestClaimProgressReward_v3", false};
inline constexpr Stored<QuestFlag> isDailyQuestClaimOnGrandReward{"isDailyQuestClaimOnGrandReward_v3", true};
inline constexpr Stored<QuestFlag> isDailyQuestGrandRewardInstruction{"isDailyQuestClaimOnGrandRewardInstruction_v3", false};
inline constexpr Stored<Text> dailyQuestABTestingCategory{"dailyQuestABTestingCategory_v3", ""};

// The rate-us popup and two counters.
inline constexpr Stored<Flag> IsUpdatedRateUsSelectedStarOnce{"IsUpdatedRateUsSelectedStarOnce", false};
inline constexpr Stored<Int> RateUsSkipButtonClicked{"RateUsSkipButtonClicked", 0};
inline constexpr Stored<Flag> isRewardGivenForDataLoss{"isRewardGivenForDataLoss", true};
inline constexpr Stored<Int> TotalDailyCoinCollectInAsianStreat{"TotalDailyCoinCollectInAsianStreat", 0};

// clang-format on

}  // namespace kalvette::Global
