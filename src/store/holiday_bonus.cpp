#include "store/holiday_bonus.h"

#include "level/player_experience.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/in_app_purchase_script.h"

namespace kalvette::holiday {
namespace {

// One offer's check. Closing the offer's objects and ending it for good when
// its window is over belong to the offer's own screens.
// TODO(offers): the Thanksgiving and Cyber Monday screens hide their objects and end the offer here.
bool Live(bool switchedOn, bool shownOnce, bool over, double days, double length) {
  if ((!switchedOn && !shownOnce) || over) return false;
  if (days > 0 && days < length) return PlayerExperience::PL() >= 4;
  return !MenuSystem::CheckInternetConnection() && shownOnce && days < length;
}

}  // namespace

double DaysSince(std::string_view start) {
  return (SessionHandler::CurrentTimeFromServer() - Global::ConvertDate(start)).TotalDays();
}

bool IsThanksgivingPopUpAutoShownOnce() {
  return Global::IsThanksGivingOfferAutoShownOnce.Get() || Global::IsThanksGivingOfferAutoShownOnceAfter24Hours.Get() ||
         Global::IsThanksGivingOfferAutoShownOnceAfter48Hours.Get() ||
         Global::IsThanksGivingOfferAutoShownOnceAfter72Hours.Get();
}

bool IsTriggerConditionReachedForThanksGivingEvent() {
  return Live(Global::isThanksGivingEnabledOnServer, IsThanksgivingPopUpAutoShownOnce(),
              Global::IsThanksGivingOfferOver.Get(), DaysSince(kThanksGivingStartDate), 4);
}

bool IsTriggerConditionReachedForCyberMondayEvent() {
  return Live(Global::isCyberMondayEnabledOnServer, Global::IsCyberMondayOfferAutoShownOnce.Get(),
              Global::IsCyberMondayOfferOver.Get(), DaysSince(cyberMondayStartDate), 1);
}

void SetActiveOfferID() {
  if (IsTriggerConditionReachedForThanksGivingEvent()) {
    if (InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer) {
      const double d = DaysSince(kThanksGivingStartDate);
      Global::ActiveOfferID.Set(d >= 2 ? 0 : d >= 1 ? 1 : 2);
    } else {
      Global::ActiveOfferID.Set(3);
    }
  } else if (IsTriggerConditionReachedForCyberMondayEvent()) {
    Global::ActiveOfferID.Set(4);
  }
  platform::LogInfo("the holiday offer on sale: {}", Global::ActiveOfferID.Get());
}

}  // namespace kalvette::holiday
