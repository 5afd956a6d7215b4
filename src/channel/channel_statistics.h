/*
 * Defines the fixed texts under which the channel's statistics are reported, and one helper that
 * builds the numbered ones. The constants view string literals, so they stay valid for the whole
 * run and can be passed about without a copy. A name that ends in an underscore is a prefix: it
 * goes through Numbered first, and the resulting string is what gets reported. Among the amounts,
 * coins start with "Gold_" and gems with "Gem_", so a grant of both needs two reports.
 */
#pragma once
// The names of the channel's statistics reports. Events go through
// PluginHalvorn::Data_Event, amounts through Data_UseItem (the amount
// granted, as a number); "…_" names take a number appended with no separator.

#include <string>
#include <string_view>

namespace kalvette::ChannelStatistics {

// --- events ---
inline constexpr std::string_view kStore = "fc_store";  // the store button, before any check
// The spelling "Glod" is part of the reported text here and in the kitchen and car names below;
// changing it would start a separate statistic.
inline constexpr std::string_view kFoodCoinUpgrade = "fc_foodGlodUp";
inline constexpr std::string_view kFoodGemUpgrade = "fc_foodGemUp";
inline constexpr std::string_view kKitchenCoinUpgrade = "fc_kitchenGlodUp";
inline constexpr std::string_view kKitchenGemUpgrade = "fc_kitchenGemUp";
inline constexpr std::string_view kCarCoinUpgrade = "fc_carGlodUp";
inline constexpr std::string_view kCarGemUpgrade = "fc_carGemUp";
inline constexpr std::string_view kKitchenScreen = "fc_kitchen";
inline constexpr std::string_view kPeripheralsScreen = "fc_peripherals";
inline constexpr std::string_view kDailyTaskClaim = "fc_dailytask";
// A prefix for the achievement's number: Numbered(kAchievementClaim, 7) gives "Achievements_7".
inline constexpr std::string_view kAchievementClaim = "Achievements_";
inline constexpr std::string_view kMissionClaim = "Missions_";
// Each star result has a name of its own, so the count is not appended as a number.
inline constexpr std::string_view kOneStar = "One_StarClearance";
inline constexpr std::string_view kTwoStars = "Two_StarClearance";
inline constexpr std::string_view kThreeStars = "Three_StarClearance";
inline constexpr std::string_view kAdButton = "fc_adbutton";  // then kDoubled or kRefresh
inline constexpr std::string_view kDoubled = "fc_doubled";
inline constexpr std::string_view kRefresh = "fc_refresh";
inline constexpr std::string_view kCoinAd = "Advertising_Coin";
inline constexpr std::string_view kGemAd = "Advertising_Gem";
inline constexpr std::string_view kOfferAd = "Advertising_preferential";
inline constexpr std::string_view kLuckyDrawAd = "Advertising_LuckyDraw";
inline constexpr std::string_view kDoubleDrawAd = "Advertising_DoubleDraw";
inline constexpr std::string_view kSignInDoubleAd = "Advertising_SignInAndDoubleCollect";

// --- amounts ---
inline constexpr std::string_view kLevelCoins = "Gold_CustomsClearanceReward";  // coins collected + bonus
inline constexpr std::string_view kLevelCoinsDoubled = "Gold_LevelDoubleClearance";
// Differs from the event prefix kMissionClaim: for mission 3 the claim is "Missions_3" and its
// coins are "Gold_Mission_3".
inline constexpr std::string_view kMissionCoins = "Gold_Mission_";          // + the mission's number in the city
inline constexpr std::string_view kAchievementCoins = "Gold_Achievement_";  // + its id
inline constexpr std::string_view kCoinAdReward = "Gold_CoinAdvertising";
inline constexpr std::string_view kGemAdReward = "Gem_GemAdvertising";
inline constexpr std::string_view kOfferAdCoins = "Gold_PreferentialAD";  // sent first
inline constexpr std::string_view kOfferAdGems = "Gem_PreferentialAD";
inline constexpr std::string_view kDrawCoins = "Gold_PrizeDrawing";
inline constexpr std::string_view kDrawGems = "Gem_PrizeDrawing";
inline constexpr std::string_view kDoubleDrawCoins = "Gold_DoubleDraw";
inline constexpr std::string_view kDoubleDrawGems = "Gem_DoubleDraw";
inline constexpr std::string_view kSignInCoins = "Gold_SignInForRewards";
inline constexpr std::string_view kSignInGems = "Gem_SignInForRewards";
// The doubled sign-in has its own pair of names, apart from the plain sign-in amounts above.
inline constexpr std::string_view kDoubleSignInCoins = "Gold_DoubleSignIn";
inline constexpr std::string_view kDoubleSignInGems = "Gem_DoubleSignIn";

// A numbered name: "Missions_" and 12 give "Missions_12".
inline std::string Numbered(std::string_view name, int n) { return std::string(name) + std::to_string(n); }

}  // namespace kalvette::ChannelStatistics
