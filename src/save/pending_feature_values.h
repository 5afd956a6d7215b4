#pragma once
// Stored values that the save document carries for features not built yet
// (offer pitches, social buttons, the Chinese new year offer), under the keys
// those features will use. The document keeps their place and values; once a
// feature lands, its own header takes the line over.

#include "state/stored.h"

namespace kalvette::save::pending {

// clang-format off: one stored value, one line.

inline constexpr Stored<Flag> IsStarterPackShown{"IsStarterPackShown", false};
inline constexpr Stored<Flag> IsPurchasedHigherThanStarterPack{"IsPurchasedHigherThanStarterPack", false};
inline constexpr Stored<Int> PurchasedIAP_ID{"PurchasedIAP_ID", -1};
inline constexpr Stored<Flag> IsPurchasedStarterPack{"IsPurchasedStarterPack", false};
inline constexpr Stored<Text> CityIDStr{"CityIDStr", ""};
inline constexpr Stored<Flag> IsStarterPackTimerEnded{"IsStarterPackTimerEnded", false};
inline constexpr Stored<Flag> IsStarterPackTimerStarted{"IsStarterPackTimerStarted", false};
inline constexpr Stored<Flag> isFBPageLiked{"IFPL", false};
inline constexpr Stored<Flag> fbLikePopShown{"FLPS", false};
inline constexpr Stored<Flag> isTwitterFollowed{"ITF", false};
inline constexpr Stored<Flag> twitterFollowedPopShown{"TFPS", false};
inline constexpr Stored<Flag> launchedOnce{"LO", false};
inline constexpr Stored<Int> OfferBuyCounterDuringChineseEvent{"OfferBuyCounterDuringChineseEvent", 0};
inline constexpr Stored<Text> startDateAutoCookerTimer{"startDateAutoCookerTimer", ""};
inline constexpr Stored<Text> startDateAutoCookerTimerTexMex{"startDateAutoCookerTimerTexMex", ""};
inline constexpr Stored<Text> startDateAutoCookerTimerAsian{"startDateAutoCookerTimerAsian", ""};
inline constexpr Stored<Text> startDateAutoOvenTimerBBQ{"startDateAutoOvenTimerBBQ", ""};
inline constexpr Stored<Text> startDateAutoCookerAvailableForIceCream{"startDateAutoCookerAvailableForIceCream", ""};
inline constexpr Stored<Text> startDateAutoCookerAvailableForBubbleTea{"startDateAutoCookerAvailableForBubbleTea", ""};

// clang-format on

}  // namespace kalvette::save::pending

namespace kalvette::save::pending {

// clang-format off: one stored value, one line.

// The party bus.
inline constexpr Stored<Text> ConverterTimerStaredTime{"ConverterTimerStaredTime", ""};
inline constexpr Stored<Text> ConverterTimerEndTime{"ConverterTimerEndTime", ""};
inline constexpr Stored<Flag> IsCoolDownPeriodOn{"IsCoolDownPeriodOn", false};
inline constexpr Stored<Flag> CanClaimConvertedReward{"CanClaimConvertedReward", false};
// Written only by a received copy; the party bus itself never changes it.
inline constexpr Stored<Int> partyBusLevel{"partyBusLevel", 0};
// Advertising and offers.
inline constexpr Stored<Int> TotalAdsViewedCount{"TotalAdsViewedCount", 0};
inline constexpr Stored<Int> OfferBuyCount{"SummerOfferBuyCount", 0};
// The city last played on the map; -1 before the first.
inline constexpr Stored<Int> LastPlayedCityID{"LastPlayedCityID", -1};
// The star collection event.
inline constexpr Stored<Flag> IsStarCollectEventTimerStarted{"IsStarCollectEventTimerStarted", false};
inline constexpr Stored<Flag> IsStarCollectEventTimerEnded{"IsStarCollectEventTimerEnded", false};
inline constexpr Stored<Text> StarCollectEventStartTime{"StarCollectEventStartTime", ""};
inline constexpr Stored<Text> StarCollectEventEndTime{"StarCollectEventEndTime", ""};
inline constexpr Stored<Int> EventStarsCollected{"EventStarsCollected", 0};
inline constexpr Stored<Int> CurrenctStarCollectEventVersionNum{"CurrenctStarCollectEventVersionNum", 0};
inline constexpr Stored<Int> CurrenctStarCollectAssetVersionNum{"CurrenctStarCollectAssetVersionNum", 0};
inline constexpr Stored<Int> EventGemsCollected{"EventGemsCollected", 0};
inline constexpr Stored<Flag> Milestone1RewardCollected{"Milestone1RewardCollected", false};
inline constexpr Stored<Flag> Milestone2RewardCollected{"Milestone2RewardCollected", false};
inline constexpr Stored<Flag> Milestone3RewardCollected{"Milestone3RewardCollected", false};

// clang-format on

}  // namespace kalvette::save::pending
