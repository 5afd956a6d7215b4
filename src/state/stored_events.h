/*
 * Pairs each stored value with its storage key and the value read while nothing is stored under
 * that key. The constants hold no live state: reads and writes go to storage, and the kind in
 * angle brackets says what sort of value it is. The two chef events have nearly parallel sets of
 * dates, versions, counts and flags, kept under separate keys so that neither event touches the
 * other. A fresh account runs entirely on the fallbacks, so changing one changes behaviour just as
 * a code change would.
 */
#pragma once
// Stored state of the timed events and of the weekly city challenge. Date
// values are date texts (see date_text.h).

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// The chef challenge. Window dates read as the zero date text until stored.
inline constexpr Stored<Text> superChefEventStartDateFromServer{"superChefEventStartDateFromServer", "0001-01-01 00:00:00"};
// Start and end share the same fallback text, so until the dates are stored the window has no
// length and no moment lies between its ends.
inline constexpr Stored<Text> superChefEventEndDateFromServer{"superChefEventEndDateFromServer", "0001-01-01 00:00:00"};
// Takes no fallback, unlike the window dates above, so a reader has to handle the absence of a
// date as a case of its own.
inline constexpr Stored<MaybeText> superChefEventEndDateForUser{"superChefEventEndDateForUser"};
inline constexpr Stored<Flag> SuperChefGetStartedClicked{"SuperChefGetStartedClicked", false};
inline constexpr Stored<ScrambledA> SuperChefEventRunningVersion{"SuperChefEventRunningVersion", 0};
inline constexpr Stored<ScrambledA> superChefVersionFromServer{"superChefVersionFromServer", 0};
// 0 is also a valid city index, the first one in the tables of stored_layout.h, so the value alone
// cannot tell "not stored yet" from the first city.
inline constexpr Stored<ScrambledA> superChefCityIDFromServer{"superChefCityIDFromServer", 0};
inline constexpr Stored<Flag> SuperChefMilestone1Collected{"SuperChefMilestone1Collected", false};
inline constexpr Stored<Flag> SuperChefMilestone2Collected{"SuperChefMilestone2Collected", false};
inline constexpr Stored<Flag> SuperChefMilestone3Collected{"SuperChefMilestone3Collected", false};
inline constexpr Stored<Flag> SuperChefEventEndedForCheck{"SuperChefEventEndedForCheck", false};
inline constexpr Stored<ScrambledA> SuperChefEventLikesCollected{"SuperChefEventLikesCollected", 0};
// A fresh account reads 100 here without any write; the celebrity-chef event starts from 50.
// Changing the number reaches just the accounts that have no count stored yet.
inline constexpr Stored<ScrambledA> SuperChefEventTicketsCollected{"SuperChefEventTicketsCollected", 100};
inline constexpr Stored<ScrambledA> SuperChefNoOfTastyPastry{"SuperChefNoOfTastyPastry", 0};
inline constexpr Stored<Int> superChefLevelNo{"superChefLevelNo", 1};
inline constexpr Stored<Flag> SuperChefTicketPressDone{"SuperChefTicketPressDone", false};
// -1 differs from the 0 that the running and server versions start from. With 0 here, a fresh
// account would compare as if its running version had already ended.
inline constexpr Stored<ScrambledA> SuperChefEventEndedVersion{"SuperChefEventEndedVersion", -1};

// The celebrity-chef event.
inline constexpr Stored<Text> QuilloEventStartDateFromServer{"QuilloEventStartDateFromServer", "0001-01-01 00:00:00"};
inline constexpr Stored<Text> QuilloEventEndDateFromServer{"QuilloEventEndDateFromServer", "0001-01-01 00:00:00"};
inline constexpr Stored<MaybeText> QuilloEventEndDateForUser{"QuilloEventEndDateForUser"};
inline constexpr Stored<Flag> QuilloEventGetStartedClicked{"QuilloEventGetStartedClicked", false};
inline constexpr Stored<ScrambledA> QuilloEventRunningVersion{"QuilloEventRunningVersion", 0};
inline constexpr Stored<ScrambledA> QuilloEventVersionFromServer{"QuilloEventVersionFromServer", 0};
inline constexpr Stored<ScrambledA> QuilloEventCityIDFromServer{"QuilloEventCityIDFromServer", 0};
inline constexpr Stored<Flag> QuilloEventEndedForCheck{"QuilloEventEndedForCheck", false};
inline constexpr Stored<ScrambledA> QuilloEventLikesCollected{"QuilloEventLikesCollected", 0};
inline constexpr Stored<ScrambledA> QuilloEventTicketsCollected{"QuilloEventTicketsCollected", 50};
inline constexpr Stored<ScrambledA> QuilloEventNoOfTastyPastry{"QuilloEventNoOfTastyPastry", 0};
inline constexpr Stored<Int> QuilloEventLevelNo{"QuilloEventLevelNo", 1};
// Starts at 1, the same as the level number above, so a value of 1 does not prove that a level was
// finished.
inline constexpr Stored<Int> QuilloEventLevelcompleted{"QuilloEventLevelcompleted", 1};
inline constexpr Stored<Flag> QuilloEventTicketPressDone{"QuilloEventTicketPressDone", false};
inline constexpr Stored<ScrambledA> QuilloEventEndedVersion{"QuilloEventEndedVersion", -1};
// Ten milestones, each under its own key, against three in the chef challenge. Code that clears
// the event has to write each of them: one left out stays true and reads as collected in the next
// run.
inline constexpr Stored<Flag> QuilloEventMilestone1Collected{"QuilloEventMilestone1Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone2Collected{"QuilloEventMilestone2Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone3Collected{"QuilloEventMilestone3Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone4Collected{"QuilloEventMilestone4Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone5Collected{"QuilloEventMilestone5Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone6Collected{"QuilloEventMilestone6Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone7Collected{"QuilloEventMilestone7Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone8Collected{"QuilloEventMilestone8Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone9Collected{"QuilloEventMilestone9Collected", false};
inline constexpr Stored<Flag> QuilloEventMilestone10Collected{"QuilloEventMilestone10Collected", false};

// The star collection: the data file asked for and the one on the device.
inline constexpr Stored<Int> starCollectEventFileVersion{"starCollectEventFileVersion", 0};
// Starts at -1 while the version asked for starts at 0, so the two differ on a fresh account and
// the file counts as not yet on the device. With 3 stored in both they match, until a 4 is asked
// for.
inline constexpr Stored<Int> starCollectEventFileVersion_Saved{"starCollectEventFileVersion_Saved", -1};

// The weekly city challenge.
inline constexpr Stored<Int> cityIDForEnableChallenge{"cityIDForEnableChallenge", -1};
inline constexpr Stored<Int> RoundRobinIndexForChallenge{"RoundRobinIndexForChallenge", 0};
inline constexpr Stored<Int> UniqueIndexForRandomChallenge{"UniqueIndexForRandomChallenge", 0};
// The one flag in this header that starts true: it has to be stored as false once the first time
// is over. Its key is the short "CFT", so look for that text in saved data, not for the constant's
// name.
inline constexpr Stored<Flag> ChallengeFirstTime{"CFT", true};
inline constexpr Stored<Text> ChallengeTriggerTime{"ChallengeTriggerTime", ""};
inline constexpr Stored<Text> ChallengeEndTime{"ChallengeEndTime", ""};
inline constexpr Stored<Flag> IsChallengeTimerStarted{"IsChallengeTimerStarted", false};
// The key differs from the constant's name here too. Bringing the two into line by editing the key
// would lose the stored setting.
inline constexpr Stored<Flag> SettingChallengeFnshPopup{"chalFnshPopEnable", false};
inline constexpr Stored<Flag> IsAllChallengeCompleteOnce{"IsAllChallengeCompleteOnce", false};
inline constexpr Stored<Int> challengeCountForAnalytics{"challengeCountForAnalytics", 0};
inline constexpr Stored<Int> totalChallengesBoughtin{"totalChallengesBoughtin", 0};

// The seasonal event.
inline constexpr Stored<Flag> isSeasonalEventEnabled{"isSeasonalEventEnabled", false};
inline constexpr Stored<Flag> isSeasonalEventCompleted{"isSeasonalEventCompleted", false};
// The spelling is part of the key. Respelling the string would make an account that holds true
// read false again.
inline constexpr Stored<Flag> isSeasonalRewardRecieved{"isSeasonalRewardRecieved", false};
inline constexpr Stored<Flag> isSeasonalEventRewardClaimed{"isSeasonalEventRewardClaimed", false};

// The Thanksgiving offer, and the reports of the periodic starter offer.
inline constexpr Stored<Flag> IsThanksGivingOfferOver{"IsThanksGivingOfferOver", false};
inline constexpr Stored<Flag> IsThanksGivingOfferAutoShownOnce{"IsThanksGivingOfferAutoShownOnce", false};
// The 24, 48 and 72 hour marks are separate flags, so setting this one leaves the other two false
// and still due.
inline constexpr Stored<Flag> IsThanksGivingOfferAutoShownOnceAfter24Hours{"IsThanksGivingOfferAutoShownOnceAfter24Hours", false};
inline constexpr Stored<Flag> IsThanksGivingOfferAutoShownOnceAfter48Hours{"IsThanksGivingOfferAutoShownOnceAfter48Hours", false};
inline constexpr Stored<Flag> IsThanksGivingOfferAutoShownOnceAfter72Hours{"IsThanksGivingOfferAutoShownOnceAfter72Hours", false};
inline constexpr Stored<Flag> IsThanksGivingOfferCooldownPeriodOn{"IsThanksGivingOfferCooldownPeriodOn", false};
inline constexpr Stored<Flag> IsThanksGivingOfferConvertedPayer{"IsThanksGivingOfferConvertedPayer", false};
inline constexpr Stored<Text> ThanksGivingOfferCoolDownStartTime{"ThanksGivingOfferCoolDownStartTime", ""};
inline constexpr Stored<Flag> IsPeriodicOfferStartedEventSent{"IsPeriodicOfferStartedEventSent", false};
inline constexpr Stored<Flag> IsPeriodicOfferTerminatedEventSent{"IsPeriodicOfferTerminatedEventSent", false};

// clang-format on

}  // namespace kalvette::Global
