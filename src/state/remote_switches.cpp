/*
 * Puts the live-operations switches, version texts and downloaded documents back to their start
 * values by plain assignment. The values repeat the initialisers in the header, so a changed
 * default has to be changed in both places, or a reset run would start differently from a new
 * process. Only memory is touched, and nothing is fetched here.
 */
#include "state/remote_switches.h"

namespace kalvette::Global {

void ResetRemoteSwitches() {
  isCarnivalChallengeOn = false;
  // Not every switch starts off: this one, isDailyQuestEnabledFromServer,
  // isPersistentStarterPackEnabled and isBoosterEnabledFromServer start true, so setting the whole
  // group to false would change the start state.
  isDemoLevelEnabled = true;
  isNewLevelData = false;
  isOfferWallEnabledFromServer = false;
  isAdEnabledFromServer = false;
  isRateEnabledFromServer = false;
  isOfferEnableFromServer = false;
  isStarterPackSwitchOn = false;
  isFreshUserRewardSwitchOn = false;
  isDiscountAvailableForCity = false;
  isUpdateAvailableForAndroid = false;
  isGameUpdateAvailableForiOS = false;
  isFeaturesActiveForPredictedNonPayer = false;
  isFeaturesActiveForPredictedNonPayerFromServer = false;
  isPartyBusLevelUpEnabled = false;
  isDailyQuestEnabledFromServer = true;
  isDailyQuestEnabledFromSwrve = false;
  dailyQuestVariant = "A";
  isThanksGivingEnabledOnServer = false;
  isCyberMondayEnabledOnServer = false;
  isChristmasOfferEnabledOnServer = false;
  isChineseOfferEnabledOnServer = false;
  isStarterPackEnabledOnServer = false;
  isPeriodicOfferEnabledOnServer = false;
  isPersistentStarterPackEnabled = true;
  isBoosterEnabledFromServer = true;
  isBoosterDataAvailableInPB = false;
  isSuperChefEnabledFromSwrve = false;
  IsQuilloEventEnabledFromSwrve = false;
  dailyEarningsFactorFromSwrve = 0.0f;
  currentPartyBusConfigVersionOnServer = "-1";
  currentOfferConfigVersionOnServer = "-1";
  currentOfferType = "-1";
  currentOfferTriggerDate = "-1";
  offerWeekOnServer = {};
  serverTimeForFreeSpin = {};
  serverTimeForQuest = {};
  cityIDForEnableChallengeOnServer = -1;
  preCityIDForEnableChallenge = -1;
  isCheatEnabled = false;
  dataLossRewardEnableOnServer = false;
  isMaintenanceEnabledOnServer = false;
  skipMaintenance = false;
  isCapTVEnabled = false;
  gameData = {};
  levelGamedata = {};
  levelDataFromServer = {};
  levelDataForSuperChef = {};
  levelDataForQuilloEvent = {};
  // For the optional documents, empty braces leave no value at all, which differs from holding a
  // text of length zero.
  questData = {};
  persistentStarterPackData = {};
  starCollectEventData = {};
  superChefEventVarientData = {};
  quilloEventVarientData = {};
  noOfAssetBundleNeedsToBeUpdated = 0;
  noOfItemsForNotification = 0;
  // All five entries lose their value.
  levelServerData = {};
}

}  // namespace kalvette::Global
