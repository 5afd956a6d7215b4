#pragma once
// The holiday offers as the pack grant reads them: whether the Thanksgiving
// or the Cyber Monday offer runs now, and the payers' double payouts left.
// Both offers are off unless the server switches them on (or their first
// popup was shown earlier), and their dates are long past, so in this
// edition the packs take no holiday bonus.

#include <functional>
#include <string>
#include <string_view>

#include "state/stored.h"

namespace kalvette::holiday {

inline constexpr std::string_view kThanksGivingStartDate = "2017/11/22 11:00:00";
// The scene may set its own; this one when it leaves it unset.
inline std::string cyberMondayStartDate = "2017/11/22 11:00:00";
// Double payouts left for the payers' $20 pack.
inline constexpr Stored<Int> LimitFor20DollarIAPPurchase{"LimitFor20DollarIAPPurchase", 5};

// What the offers' screens do when the checks or the pack grant change an
// offer; empty while no scene holds them.
struct Screens {
  std::function<void()> closeThanksGiving;
  std::function<void()> closeCyberMonday;
  std::function<void(const char* titleKey)> showOver;
  std::function<void()> thanksGivingConverted;
  std::function<void()> thanksGivingSpent;
  std::function<void()> updateThanksGivingButton;
};
void SetScreens(Screens screens);
const Screens& CurrentScreens();

// Days since the offer's start, as a fraction, on the game clock.
double DaysSince(std::string_view start);
// Any of the four automatic Thanksgiving popups was shown.
bool IsThanksgivingPopUpAutoShownOnce();
// The offers run: inside their window for a player of level 4 or more, or,
// offline, still within it after a popup was shown.
bool IsTriggerConditionReachedForThanksGivingEvent();
bool IsTriggerConditionReachedForCyberMondayEvent();
// Which pack the running offer doubles: for a non-payer the offer of the
// Thanksgiving day (2 on the first, 1 on the second, 0 from the third), for a
// payer the $20 pack (3), on Cyber Monday its own pack (4).
void SetActiveOfferID();

}  // namespace kalvette::holiday
