#include "offers/dated_offers.h"

#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "shell/menu_system_nodes.h"
#include "tutorial/on_boarding.h"

namespace kalvette::dated_offers {

void Check() {
  if (TutorialStepRunning()) return;
  if (ChristmasOffer* christmas = ChristmasOffer::instance()) christmas->GetOfferDay();
  if (ChineseNewYearEvent* summer = ChineseNewYearEvent::instance()) summer->GetOfferDay();
}

bool AnyPopupShown() {
  const ChristmasOffer* christmas = ChristmasOffer::instance();
  const ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  return (christmas && (christmas->PopupShown() || christmas->OverPopupShown())) ||
         (summer && (Shown(summer->chineseOfferPopUp) || summer->OverPopupShown()));
}

bool CloseTopPopup() {
  ChristmasOffer* christmas = ChristmasOffer::instance();
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  if (christmas && christmas->PopupShown()) {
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
