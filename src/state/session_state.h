/*
 * Holds the program's shared run-time variables as inline globals, so each name is one object that
 * all including files read and write. They start from the initialisers below at launch. No reset
 * function is defined here, so code that needs a fresh value for a new level, event or quest set
 * has to assign it. The super chef and quillo groups largely mirror each other under separate
 * names, which keeps one event's counts apart from the other's. The arrays near the end have
 * either a fixed size or one entry per city, and plain indexing checks the bounds of neither.
 */
#pragma once
// Run-time state of events, offers, boosters, quests and the session: what
// this run has seen and done. Nothing here is stored.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "state/global_tables.h"

namespace kalvette::Global {

inline bool isSeasonalEventBoughtIn = false;
inline bool isUnlimitedSpecialItemPowerUpOn = false;
inline bool isUnlimitedSpecialItemPowerUpActivated = false;
// A number despite its prefix. The starting 0 is also the pasta street's city number, so this
// value alone can't tell "no city" from city 0.
inline int isUnlimitedSpecialItemPowerUpOnCityID = 0;
inline int isUnlimitedSpecialItemPowerUpOnDuration = 0;
inline platform::DateTime isUnlimitedSpecialItemPowerUpStartDate;
inline bool isSpecialOfferStarterPackAutoPitch = false;
// Starts as nullopt, which is distinct from an empty text, so test it before dereferencing. The
// optional texts further down start the same way.
inline std::optional<std::string> offerNameForSpecialOffer;
inline bool isTastryPastryEnabled = false;
inline bool isTastryPastryEnabledForQuillo = false;
inline bool isNoBurnBoosterOn = false;
inline bool isNoBurnBoosterOnForQuillo = false;
inline int SuperChefLikesCollectedInLevel = 0;
inline int quilloEventLikesCollectedInLevel = 0;
inline int likesGivenByCustomerInSuperChefMode = 0;
inline int likesGivenByCustomerInQuilloEvent = 0;
inline int noBurnCostSuperChefMode = 0;
inline int noBurnCostQuilloEvent = 0;
inline int ticketsEarnedPlayingNormalLevels = 0;
inline int quilloTicketsEarnedPlayingNormalLevels = 0;
inline bool playSuperChefGirlAnimator = false;
inline int superChef_Analytics_TicketsSpentOnALevel = 0;
inline int superChef_Analytics_TicketsSpentOnBooster = 0;
inline int superChef_Analytics_GemsEarned = 0;
inline int superChef_Analytics_MileStoneCompleted = 0;
inline int superChef_Analytics_OneXAttempts = 0;
inline int superChef_Analytics_TwoXAttempts = 0;
inline int superChef_Analytics_ThreeXAttempts = 0;
inline int superChef_Analytics_NumberOfTicketsBought = 0;
inline std::optional<std::string> superChef_Analytics_DifficultyLevel;
inline std::optional<std::string> superChef_Analytics_NoBurnStatus;
inline std::optional<std::string> superChef_Analytics_LevelResultStatus;
inline std::optional<std::string> superChef_Analytics_BoosterName;
inline int quilloEvent_Analytics_TicketsSpentOnALevel = 0;
inline int quilloEvent_Analytics_TicketsSpentOnBooster = 0;
inline int quilloEvent_Analytics_GemsEarned = 0;
inline int quilloEvent_Analytics_MileStoneCompleted = 0;
inline int quilloEvent_Analytics_OneXAttempts = 0;
inline int quilloEvent_Analytics_TwoXAttempts = 0;
inline int quilloEvent_Analytics_ThreeXAttempts = 0;
inline int quilloEvent_Analytics_NumberOfTicketsBought = 0;
inline std::optional<std::string> quilloEvent_Analytics_DifficultyLevel;
inline std::optional<std::string> quilloEvent_Analytics_NoBurnStatus;
inline std::optional<std::string> quilloEvent_Analytics_LevelResultStatus;
inline std::optional<std::string> quilloEvent_Analytics_BoosterName;
// The super chef group has no counterpart to this text, so code that treats both events alike must
// handle it separately.
inline std::optional<std::string> quilloEvent_Analytics_TicketBuyType;
inline bool playQuilloAnimator = false;
inline bool QuilloEventShallCollectLikesForLoss = false;
inline bool isShowingDailyReward = false;
inline bool m_bIsAchievementOnBoarding = false;
inline bool isVideoPlaying = false;
inline bool dailyQuestAnimationOver = false;
inline bool questFTUE = false;
inline bool questNotification = false;
inline int questGC = 0;
inline int questPC = 0;
inline int challangeElapsedTime = 0;
// The one flag here that starts true; it stays true until some code clears it.
inline bool isFirstLevelAttemptInSession = true;
inline int levelAttemptCountInSession = 0;
inline int starsGiven = 0;
inline bool isPBServerTimedOut = false;
inline bool isDataFetchedFromCloud = false;
inline bool isQDInitialized = false;
inline bool pluginsInitialized = false;
inline bool shouldClearData = false;
inline bool travelingFromDemoLevel = false;
inline bool isGooglePlayAuthenticate = false;
inline bool isGoogleplayLoggedinOnceLocal = false;
inline bool isGoogleplayLoggedinOnceFreenCoinLocal = false;
inline bool isFBPageLikedLocal = false;
inline bool isFBPageLoggedInLocal = false;
inline std::string _strCountryCode;
inline int tempPurchasesDone = 0;
inline int friendsID = 0;

// The three quests of the current set.
inline std::array<std::optional<std::string>, 3> questType;
// Indexed by quest slot, 0 to 2, like questType.
inline std::array<bool, 3> isQuestClaimed = {};
inline std::array<bool, 3> isQuestUnlocked = {};
// Indexed by city, not by quest slot, unlike the two arrays above: valid indexes run from 0 to
// totalNumberOfCities - 1.
inline std::array<bool, totalNumberOfCities> isQuestCompleted = {};
inline std::array<int, totalNumberOfCities> challangeBonusAmount = {};

// The list behind the stored social age range.
inline std::vector<std::string> userFBAgeRange;
// The daily bonus of each city, worked out on the city map.
inline std::array<int, totalNumberOfCities> dailyBonusAmount = {};
// First-time and segment markers seen in this run.
inline std::array<bool, 4> ftue_temp_container = {};
// The empty braces set all 33 entries to false; the last valid index is 32.
inline std::array<bool, 33> seg_temp_container = {};

}  // namespace kalvette::Global
