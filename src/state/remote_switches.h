#pragma once
// Switches and values that the live-operations service and the balance
// document set at start-up, and the downloaded documents kept as text.
// Nothing here is stored.

#include <array>
#include <optional>
#include <string>

namespace kalvette::Global {

inline bool isCarnivalChallengeOn = false;
inline bool isDemoLevelEnabled = true;
inline bool isNewLevelData = false;
inline bool isOfferWallEnabledFromServer = false;
inline bool isAdEnabledFromServer = false;
inline bool isRateEnabledFromServer = false;
inline bool isOfferEnableFromServer = false;
inline bool isStarterPackSwitchOn = false;
inline bool isFreshUserRewardSwitchOn = false;
inline bool isDiscountAvailableForCity = false;
inline bool isUpdateAvailableForAndroid = false;
inline bool isGameUpdateAvailableForiOS = false;
inline bool isFeaturesActiveForPredictedNonPayer = false;
inline bool isFeaturesActiveForPredictedNonPayerFromServer = false;
inline bool isPartyBusLevelUpEnabled = false;
inline bool isDailyQuestEnabledFromServer = true;
inline bool isDailyQuestEnabledFromSwrve = false;
inline std::string dailyQuestVariant = "A";
inline bool isThanksGivingEnabledOnServer = false;
inline bool isCyberMondayEnabledOnServer = false;
inline bool isChristmasOfferEnabledOnServer = false;
inline bool isChineseOfferEnabledOnServer = false;
inline bool isStarterPackEnabledOnServer = false;
inline bool isPeriodicOfferEnabledOnServer = false;
inline bool isPersistentStarterPackEnabled = true;
inline bool isBoosterEnabledFromServer = true;
inline bool isBoosterDataAvailableInPB = false;
inline bool isSuperChefEnabledFromSwrve = false;
inline bool IsQuilloEventEnabledFromSwrve = false;
inline float dailyEarningsFactorFromSwrve = 0.0f;
inline std::string currentPartyBusConfigVersionOnServer = "-1";
inline std::string currentOfferConfigVersionOnServer = "-1";
inline std::string currentOfferType = "-1";
inline std::string currentOfferTriggerDate = "-1";
inline std::string offerWeekOnServer;
inline std::string serverTimeForFreeSpin;
inline std::string serverTimeForQuest;
inline int cityIDForEnableChallengeOnServer = -1;
inline int preCityIDForEnableChallenge = -1;
inline bool isCheatEnabled = false;
inline bool dataLossRewardEnableOnServer = false;
inline bool isMaintenanceEnabledOnServer = false;
inline bool skipMaintenance = false;
inline bool isCapTVEnabled = false;
// Documents held as text; no text makes their loader fetch them again.
inline std::string gameData;
inline std::string levelGamedata;
inline std::string levelDataFromServer;
inline std::string levelDataForSuperChef;
inline std::string levelDataForQuilloEvent;
inline std::optional<std::string> questData;
inline std::optional<std::string> persistentStarterPackData;
inline std::optional<std::string> starCollectEventData;
inline std::optional<std::string> superChefEventVarientData;
inline std::optional<std::string> quilloEventVarientData;
inline int noOfAssetBundleNeedsToBeUpdated = 0;
inline int noOfItemsForNotification = 0;
inline std::array<std::optional<std::string>, 5> levelServerData;

// Every switch, value and document above back to what a new start of the program holds
// (a switch added above goes in here too).
void ResetRemoteSwitches();

}  // namespace kalvette::Global
