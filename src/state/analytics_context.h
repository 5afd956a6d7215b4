/*
 * Holds event details as inline variables, so every source file that includes this shares one copy
 * of each. The variables are plain globals without locking, so use from several threads needs
 * ordering by the callers. A value stays until it is assigned again; a caller that skips a field
 * leaves the one from an earlier event in place.
 */
#pragma once
// The analytics context: a caller fills these just before it reports an
// event, and the analytics layer reads them. "No text" (nothing set) differs
// from the empty text. Nothing here is stored.

#include <array>
#include <optional>
#include <string>

#include "platform/dates.h"

namespace kalvette::Global {

inline std::string sinkType;
inline std::string currencySunkNameForSwrve;
// The default is the four-letter text "null", not an absent value, so a test for an empty string
// does not detect that it is unset.
inline std::string gcSunk = "null";
inline std::string pcSunk = "null";
inline std::string gcSourced = "null";
inline std::string pcSourced = "null";
// These numbers are independent of the texts above: assigning gcSunk does not change gcSunkDouble,
// so a caller that needs both must set both.
inline double gcSunkDouble = 0;
inline double pcSunkDouble = 0;
inline double gcSourcedDouble = 0;
inline double pcSourcedDouble = 0;
inline double earnedGCDouble = 0;
inline double xpSourced = 0;
inline std::string upgradeName = "null";
inline std::string ctaSource = "null";
inline int upgradeItemID = 0;
inline int itemCurrentUpgradeLevel = 0;
inline int itemNextUpgradeLevel = 0;
inline int upgradeCostForMission = 0;
inline std::string pitchID = "null";
inline std::string pitchResult = "null";
inline std::string offerID = "null";
inline std::string skuOfProduct = "null";
inline std::string IAPPrice = "null";
inline std::string IAPCurrencyCode = "null";
// Being optional, this can tell "never set" from a text that was set. Check has_value() or use
// value_or() before reading; assigning any string, even one without characters, makes it set.
inline std::optional<std::string> sKUGCValue;
inline std::optional<std::string> sKUPCValue;
inline std::string invokedFromState = "NullStateID";
inline std::optional<std::string> sourceType;
inline std::optional<std::string> sourceName;
inline std::string launchSource = "unknown";
inline std::optional<std::string> newScreenTab;
inline std::optional<std::string> placementName;
// This and dismissType start with ordinary values, so an untouched default looks the same as a
// caller's deliberate choice.
inline std::string cancellationMessage = "no_internet_connection";
inline std::string dismissType = "close_button";
inline std::string missionAchievementID;
inline std::string itemServed;
inline std::string orderedItemsList;
inline int totalItemsOrdered = 0;
inline int totalItemsServed = 0;
inline int tipAmount = 0;
inline int tapCount = 0;
inline int noOfFriendsInvited = 0;
inline int missionCompletedCount = 0;
inline int achievementCompletedCount = 0;
inline float delayInDelivery = 0.0f;
inline bool tappedInside = false;
inline float totalSecondsForPlayerLevelUp = 0.0f;
inline platform::DateTime savedDate;
inline int earnedXP = 0;
inline int earnedStars = 0;
inline std::optional<std::string> achievementName;
inline std::optional<std::string> missionName;
inline std::optional<std::string> dailyQuestName;
inline std::optional<std::string> dailyQuestSubTitle;
inline int achievementID = 0;
inline int missionID = 0;
inline int dailyQuestID = 0;
inline std::optional<std::string> analytics_playerMode;
inline std::optional<std::string> analytics_FBID;
inline std::optional<std::string> notificationType;
inline std::optional<std::string> nextAction;
inline std::optional<std::string> transitionType;
inline std::optional<std::string> questSourceScreen;
inline std::optional<std::string> questLoadReason;
inline std::optional<std::string> partyBusStatus;
inline double starCollectMilestoneNumber = 0;
inline bool isDailyQuestOpenFromOnBoarding = false;
inline std::string gaID = "null";
inline double udidForAmazonaPart1 = 0;
inline double udidForAmazonaPart2 = 0;
inline double udidForAmazonaPart3 = 0;
inline double udidForAmazonaPart4 = 0;
// There are three slots, indexes 0 to 2, and operator[] does not check the index.
inline std::array<std::string, 3> orderedItems;
inline std::optional<std::string> installSource;
inline std::optional<std::string> isAdAvailable;
// The analytics service's application key: a setting of the build, filled
// from the program's settings when they name one. Nothing reads it yet.
inline std::string flurryID;

}  // namespace kalvette::Global
