// The offer windows: whether the starter pack (for a player who never paid)
// or the periodic offer (for a payer) runs now. The dates are read against the
// raw game clock, as the offer screens count down on it too.

#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "shell/menu_system.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {

namespace {

using Handler = ServerDataConfigHandler;
using Payer = InAppPurchaseScript::TypeOfPayer;

constexpr int kFirstOfferLevel = 3;        // no offer before this player level
constexpr double kStarterPackGapDays = 4;  // a periodic offer must start this long after the pack ends

platform::DateTime Clock() {
  SessionHandler* clock = SessionHandler::instance();
  return clock ? clock->currentTimeFromServer : SessionHandler::CurrentTimeFromServer();
}

// The offer name the reports use once the periodic window opens or closes.
std::string PeriodicOfferName() { return Global::currentOfferType == "Monthly" ? "monthly_pu" : "fortnight_pu"; }

// The window of the periodic offer after its trigger date, for `days` days.
double DaysLeftInPeriodic(double days) {
  const platform::DateTime trigger = Global::ConvertDate(Global::currentOfferTriggerDate);
  return (trigger.AddDays(days) - Clock()).TotalDays();
}

bool StarterPackWindow(const Handler& sheets) {
  const double days = sheets.nonPayerData.front().numberOfDaysOfferValid;
  if (!Handler::IsStarterPackShownOnce.Get()) {
    Handler::IsStarterPackShownOnce.Set(true);
    Handler::NewStarterPackStartTime.Set(Global::DateText(Clock()));
    if (MenuSystem* menu = MenuSystem::instance()) menu->EnableStarterPack();
    Global::isSpecialOfferStarterPackAutoPitch = true;
    if (!Global::IsPeriodicOfferStartedEventSent.Get()) {
      Global::IsPeriodicOfferStartedEventSent.Set(true);
      Global::IsPeriodicOfferTerminatedEventSent.Set(false);
      Global::offerNameForSpecialOffer = "install_starter_pack";
    }
    return true;
  }
  const std::string start = Handler::NewStarterPackStartTime.Get();
  if (start.empty() || start == "null") Handler::NewStarterPackStartTime.Set(Global::DateText(Clock()));
  const platform::DateTime end = Global::ConvertDate(Handler::NewStarterPackStartTime.Get()).AddDays(days);
  const double left = (end - Clock()).TotalDays();
  if (left > 0 && left <= days) return true;

  // The pack is over; a periodic offer may follow some days later.
  if (!Handler::IsStarterPackExpired.Get()) Handler::IsStarterPackExpired.Set(true);
  if (!Global::IsPeriodicOfferTerminatedEventSent.Get()) {
    Global::IsPeriodicOfferTerminatedEventSent.Set(true);
    Global::IsPeriodicOfferStartedEventSent.Set(false);
    Global::offerNameForSpecialOffer = "install_starter_pack";
  }
  if (Global::currentOfferTriggerDate == "-1" || sheets.payerData.empty()) return false;
  const double payerDays = sheets.payerData.front().numberOfDaysOfferValid;
  const platform::DateTime trigger = Global::ConvertDate(Global::currentOfferTriggerDate);
  if ((trigger - end).TotalDays() <= kStarterPackGapDays) return false;
  const double periodicLeft = DaysLeftInPeriodic(payerDays);
  return periodicLeft > 0 && periodicLeft < payerDays;
}

bool PeriodicWindow(const Handler& sheets) {
  if (!Global::isPeriodicOfferEnabledOnServer || sheets.payerData.empty() || Global::currentOfferTriggerDate == "-1")
    return false;
  const double days = sheets.payerData.front().numberOfDaysOfferValid;
  const double left = DaysLeftInPeriodic(days);
  if (left > 0 && left < days) {
    if (!Global::IsPeriodicOfferStartedEventSent.Get()) {
      Global::IsPeriodicOfferStartedEventSent.Set(true);
      Global::IsPeriodicOfferTerminatedEventSent.Set(false);
      Global::offerNameForSpecialOffer = PeriodicOfferName();
    }
    return true;
  }
  if (!Global::IsPeriodicOfferTerminatedEventSent.Get()) {
    Global::IsPeriodicOfferTerminatedEventSent.Set(true);
    Global::IsPeriodicOfferStartedEventSent.Set(false);
    Global::offerNameForSpecialOffer = PeriodicOfferName();
  }
  return false;
}

}  // namespace

bool SessionHandler::IsOfferAvailable() {
  InAppPurchaseScript::SetTypeOfPayer();
  if (PlayerExperience::PL() < kFirstOfferLevel) return false;
  const Handler& sheets = Handler::Current();
  if (InAppPurchaseScript::typeOfPayer != Payer::NonPayer) return PeriodicWindow(sheets);
  SwrveManager* live = SwrveManager::Existing();
  const bool variantOne = live && live->starterPackType == StarterPackType::var_old_starter_pack;
  if (sheets.nonPayerData.empty() || !variantOne || !Global::isStarterPackEnabledOnServer) return false;
  return StarterPackWindow(sheets);
}

}  // namespace kalvette
