/*
 * Lets the screens treat three separate offer components as one group. Each function looks the
 * components up afresh and skips those that are absent, so it works in a scene that has none of
 * them. No state is kept here; what is open is asked of the offers on each call.
 */
#include "offers/dated_offers.h"

#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/thanks_giving_event.h"
#include "shell/menu_system_nodes.h"
#include "tutorial/on_boarding.h"

namespace kalvette::dated_offers {

void Check() {
  if (TutorialStepRunning()) return;
  if (ChristmasOffer* christmas = ChristmasOffer::instance()) christmas->GetOfferDay();
  if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance()) summer->GetOfferDay();
}

void LevelMapOpened() {
  Check();
  // The tutorial guard belongs to Check alone; this call is made whenever the sales component is
  // in the scene.
  if (ThanksGivingEvent* holidays = ThanksGivingEvent::InScene()) holidays->AutoEnableAll();
}

bool AnyPopupShown() {
  const ThanksGivingEvent* holidays = ThanksGivingEvent::InScene();
  if (holidays && (holidays->ThanksGivingShown() || holidays->CyberMondayShown() || holidays->OverShown())) return true;
  const ChristmasOffer* christmas = ChristmasOffer::instance();
  const ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  return (christmas && (christmas->PopupShown() || christmas->OverPopupShown())) ||
         (summer && (Shown(summer->chineseOfferPopUp) || summer->OverPopupShown()));
}

// Closes one popup per call, in a fixed order: the holiday sales, then Christmas, then summer. The
// seven conditions match those of AnyPopupShown; a popup added to one must be added to the other,
// or a screen would see an open popup that this cannot close.
bool CloseTopPopup() {
  ChristmasOffer* christmas = ChristmasOffer::instance();
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  ThanksGivingEvent* holidays = ThanksGivingEvent::InScene();
  if (holidays && holidays->ThanksGivingShown()) {
    holidays->DisableThanksGivingPopUp();
  } else if (holidays && holidays->CyberMondayShown()) {
    holidays->DisableCyberMondayPopUp();
  } else if (holidays && holidays->OverShown()) {
    holidays->DisableEventOverPopUp();
  } else if (christmas && christmas->PopupShown()) {
    christmas->DisableChristmasOfferPopUp();
  } else if (christmas && christmas->OverPopupShown()) {
    christmas->DisableEventOverPopUp();
  } else if (summer && Shown(summer->chineseOfferPopUp)) {
    summer->DisableChineseOfferPopUp(true);
  } else if (summer && summer->OverPopupShown()) {
    summer->DisableEventOverPopUp();
  } else {
    return false;
  }
  return true;
}

}  // namespace kalvette::dated_offers
