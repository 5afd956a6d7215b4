/*
 * Decides whether the Thanksgiving or the Cyber Monday offer runs and stores which pack it
 * favours. Both checks go through Live, which does more than answer: outside the window it can
 * close screens, hide store labels, announce the end and set the offer's over flag. The scene's
 * callbacks sit in one static Screens object that SetScreens replaces.
 */
#include "store/holiday_bonus.h"

#include "level/player_experience.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"

namespace kalvette::holiday {
namespace {

Screens& Held() {
  static Screens screens;
  return screens;
}

// Calling an empty std::function throws, and the callbacks are empty while no scene has set them.
void Call(const std::function<void()>& f) {
  if (f) f();
}

void HideStoreExtraLabels() {
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  if (!store) return;
  for (const auto& label : store->coinPackExtraLabel) SetShown(label, false);
  for (const auto& label : store->gemPackExtraLabel) SetShown(label, false);
}

void HideStoreDecoration() {
  if (IAPMenuUIElements* store = IAPMenuUIElements::instance()) SetShown(store->thanksGivingDecoration, false);
}

// One offer's check. Once the window has passed, the first check online ends
// the offer for good; a player who saw it is told it is over.
bool Live(bool switchedOn, bool shownOnce, const Stored<Flag>& over, double days, double length, bool thanksGiving) {
  // Switching an offer off on the server doesn't stop it for a player who has seen its popup; the
  // over flag stops it for everyone.
  if ((!switchedOn && !shownOnce) || over.Get()) return false;
  // Both bounds are exclusive: with length 4, day 3.9 is inside and day 4.0 is not. Below level 4
  // the answer is false, with nothing closed or stored.
  if (days > 0 && days < length) return PlayerExperience::PL() >= 4;
  const bool online = MenuSystem::CheckInternetConnection();
  if (!online && shownOnce && days < length) return true;
  // Cyber Monday leaves its objects to the Thanksgiving offer until that one is over.
  if (!thanksGiving && !Global::IsThanksGivingOfferOver.Get()) return false;
  Call(thanksGiving ? Held().closeThanksGiving : Held().closeCyberMonday);
  HideStoreExtraLabels();
  // Needs a connection, so an offline check past the end leaves the flag for a later online one.
  // Once it is set, the first line of Live returns and the ending isn't announced again.
  if (online && days >= length) over.Set(true);
  if (shownOnce) {
    if (Held().showOver) Held().showOver(thanksGiving ? "thanksgivingEventEndedTitle" : "cyberMondayEventEndedTitle");
    if (thanksGiving) HideStoreDecoration();
  }
  return false;
}

}  // namespace

void SetScreens(Screens screens) { Held() = std::move(screens); }
const Screens& CurrentScreens() { return Held(); }

// Negative before the start; twelve hours after it the result is 0.5.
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
              Global::IsThanksGivingOfferOver, DaysSince(kThanksGivingStartDate), 4, true);
}

bool IsTriggerConditionReachedForCyberMondayEvent() {
  return Live(Global::isCyberMondayEnabledOnServer, Global::IsCyberMondayOfferAutoShownOnce.Get(),
              Global::IsCyberMondayOfferOver, DaysSince(cyberMondayStartDate), 1, false);
}

// Thanksgiving is asked first and so wins when both run. Its check may also set the over flag that
// the Cyber Monday check reads. At d = 1.5 a non-payer gets 1. When neither offer runs, the stored
// id keeps its value.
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
