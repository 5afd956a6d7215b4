#pragma once
// The game's fixed tables, by city number (0 pasta, 1 pizza, 2 Tex-Mex,
// 3 bakery, 4 sandwich, 5 Asian, 6 barbecue, 7 breakfast, 8 waffle, 9 ice
// cream, 10 bubble tea, 11 fish and chips, 12 Alpine, 13 tapas, 14 space
// street, 15 ramen street, 16 taco; slots 17 to 23 hold no city yet), and the
// single numbers the rules share. A few entries are replaced at start-up by the
// remote switches (marked), so those are variables; the rest never change.

#include <array>
#include <string_view>

namespace kalvette::Global {

inline constexpr int totalNumberOfCities = 24;
inline constexpr bool analyticsEnabled = true;

using PerCity = std::array<int, totalNumberOfCities>;

// The player level from which a city can be bought, and its price in coins
// or, instead, in gems. The remote switches rewrite the entries of cities 15
// and 16 at start-up (their level when switched on, 2000 when off).
inline PerCity unlockCityExperienceLevel = {0,  4,  10, 99, 18, 21,   4,    28,   26,   29,   30,   31,
                                            32, 34, 10, 36, 38, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
inline constexpr PerCity unlockCityCoinsRequired = {0,     5000,  10000, 35000, 15000, 10000, 5000,  16000,
                                                    10000, 15000, 25000, 25000, 25000, 25000, 12000, 30000,
                                                    30000, 25000, 25000, 25000, 25000, 25000, 25000, 25000};
inline constexpr PerCity unlockCityGemsRequired = {0,  10, 20, 30, 30, 20, 10, 35, 20, 25, 25, 25,
                                                   25, 25, 25, 30, 30, 25, 25, 25, 25, 25, 25, 25};
// The level of the city from which all its products are open; its challenge
// and the seasonal event need the city's latest level to be above it.
inline constexpr PerCity Lfirebase_allproductUnlockedIncity = {18, 23, 23, 29, 21, 26, 27, 26, 25, 29, 29, 29,
                                                               25, 31, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33};
// The art-bundle version each city needs; a bundle of another version is
// fetched again.
inline constexpr PerCity bundleVersion = {0, 0, 6, 8, 14, 6, 0, 1, 1, 1, 1, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr PerCity Filled(int value) {
  PerCity a{};
  a.fill(value);
  return a;
}

inline constexpr PerCity totalLevelsPerCity = Filled(40);
inline constexpr PerCity totalChallengeLevelsPerCity = Filled(15);
inline constexpr PerCity challengeCoinCost = Filled(16500);
inline constexpr PerCity challengeGemCost = Filled(14);
inline constexpr PerCity challengeCoinRewarded = Filled(30000);
inline constexpr PerCity challengeGemRewarded = Filled(30);

// The level numbers of a city that pay a bonus, and the coins each pays by
// city (row) and bonus index (column). City 14 has 30 levels and uses the
// first seven columns only.
inline constexpr std::array<int, 9> bonusLevel = {1, 5, 10, 15, 20, 25, 30, 35, 40};
inline PerCity bonusLevelIndexPerCity = {};
using BonusRow = std::array<int, 9>;
inline constexpr BonusRow kBonusStreets8To13 = {50, 150, 300, 500, 700, 1000, 1500, 2000, 3000};
inline constexpr BonusRow kBonusStreets16To21 = {150, 300, 500, 700, 850, 1000, 1500, 2000, 2500};
inline constexpr std::array<BonusRow, 22> bonusLevelCoinAmount = {{
    {20, 190, 310, 380, 510, 590, 710, 790, 910},
    {20, 200, 300, 500, 700, 900, 1200, 1500, 2000},
    {50, 150, 200, 250, 350, 500, 700, 1000, 2000},
    {30, 300, 400, 500, 700, 1000, 1500, 2000, 3000},
    {50, 300, 500, 700, 1000, 1500, 2000, 3000, 5000},
    {70, 500, 700, 1000, 1500, 2000, 3000, 5000, 7000},
    {15, 200, 300, 450, 600, 750, 950, 1150, 1500},
    {30, 200, 300, 450, 700, 1100, 1500, 2250, 3000},
    kBonusStreets8To13,
    kBonusStreets8To13,
    kBonusStreets8To13,
    kBonusStreets8To13,
    kBonusStreets8To13,
    kBonusStreets8To13,
    {150, 300, 350, 400, 500, 750, 1500, 0, 0},
    {150, 250, 350, 600, 800, 1000, 1500, 2000, 3000},
    kBonusStreets16To21,
    kBonusStreets16To21,
    kBonusStreets16To21,
    kBonusStreets16To21,
    kBonusStreets16To21,
    kBonusStreets16To21,
}};

// Cities in use are 0 to totalCitiesImplemented; weekly challenges run in
// cities 0 to totalCitiesImplementedForChallengeMode.
inline constexpr int totalCitiesImplemented = 16;
inline constexpr int totalCitiesImplementedForChallengeMode = 10;
inline constexpr int unlockCasinoExperienceLevel = 107;
inline constexpr int seasonalEventCoinCost = 16500;
inline constexpr int seasonalEventGemCost = 14;
inline constexpr int seasonalEventCoinRewarded = 30000;
inline constexpr int seasonalEventGemRewarded = 30;
inline constexpr int gemValueForFreshUserReward = 10;
inline constexpr int gemValueForDataLossReward = 15;
inline constexpr int welcomeBackRewardAmount = 5;
inline constexpr int rewardAmountForCapTV = 1;

// Seconds from cooked to burnt in the level being played; the level start
// picks one of the three by mode.
inline int dishBurnTime = 8;
inline int normalModeBurnTime = 8;
inline int superChefModeBurnTime = 6;
inline int quilloEventModeBurnTime = 6;
inline int superChefModeCookingTime = 2;
inline int quilloEventModeCookingTime = 2;
inline int superChefCurrentTicketCost = 1;
inline int quilloEventCurrentTicketCost = 1;

// How fast a dragged item glides back to its place.
inline constexpr float traverseBackSpeed = 25.0f;
// Portions of a full dessert stand.
inline constexpr int totalCakeSlices = 8;
inline constexpr int totalChocolateTruffle = 8;
inline constexpr int totalDonut = 8;
// Above 1 the challenge shows its extra-reward badge.
inline float carnivalChallengeRewardMultipierInPercent = 1.0f;
inline int persistentStarterPackGapDay = 1;
// Level attempts before the first interstitial and between later ones; the
// remote switches may change both.
inline int interstitialShowAfterLevelAttemptFirstShow = 1;
inline int interstitialShowAfterLevelAttemptRepeated = 3;

// Drawing layers of the customer seats, and of a customer brought forward.
inline constexpr std::array<std::string_view, 10> defaultCharacterLayer = {
    "Character1BackLayer", "Character2BackLayer", "Character3BackLayer", "Character4BackLayer", "Character5BackLayer",
    "Character6BackLayer", "Character7BackLayer", "Character8BackLayer", "Character9BackLayer", "Character10BackLayer"};
inline constexpr std::string_view characterFrontLayer = "CharacterFrontLayer";

// Patterns of the day texts that the start-up stores.
inline constexpr std::string_view dateTimeFormat = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view dateTimeFormat1 = "dd/MM/yyyy HH:mm:ss";

// Local notification ids.
inline constexpr int upgradeDoneNotificationID1 = 2;
inline constexpr int converterNotifationID = 100;
inline constexpr int chineseNotificationStartID = 60;
inline constexpr int incompleteOnboardingNotificationID1 = 0;
inline constexpr int incompleteOnboardingNotificationID2 = 22;
inline constexpr int upgradeDoneNotificationID = 1;
inline constexpr int dailyRewardNotificationID = 3;
inline constexpr int limitedEventNotificationID1 = 4;
inline constexpr int limitedEventNotificationID2 = 5;
inline constexpr int limitedEventNotificationID3 = 23;
inline constexpr int limitedEventNotificationID4 = 24;
inline constexpr int limitedEventNotificationID5 = 25;
inline constexpr int limitedEventNotificationID6 = 26;
inline constexpr std::array<int, 4> nudgeOnboardingIDs = {6, 7, 8, 9};
inline constexpr std::array<int, 4> nudgeLevelIDs = {10, 11, 12, 13};
inline constexpr std::array<int, 4> nudgeGemsIDs = {14, 15, 16, 17};
inline constexpr std::array<int, 4> nudgeLocationIDs = {18, 19, 20, 21};

// Frame-rate statistics.
inline int minFPS = 100;
inline int maxFPS = 0;
inline int fpsCounter = 0;
inline int totalFPS = 0;

}  // namespace kalvette::Global
