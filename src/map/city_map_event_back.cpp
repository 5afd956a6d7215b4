// The back key over the chef events' popups on the city map: each popup is
// closed by its own number, and a level start the player backs out of while its
// street still downloads gives the paid tickets back.
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "map/city_selection_state.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/stored.h"
#include "state/stored_events.h"

namespace kalvette {
namespace {

void Tap() { TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP); }

CityDownloadPopup* OpenDownload() {
  Game* game = Game::instance();
  return game && game->downloadCityPopup && game->downloadCityPopup->IsShown() ? game->downloadCityPopup.Get()
                                                                               : nullptr;
}

// One event's popups in the order the key looks at them.
struct EventPopups {
  const platform::Ref<platform::Node>& noInternet;
  const platform::Ref<platform::Node>& main;
  const platform::Ref<platform::Node>& levelStart;
  const platform::Ref<platform::Node>& info;
  const platform::Ref<platform::Node>& ticketBuying;
  const platform::Ref<platform::Node>& end;
  const platform::Ref<platform::Node>& extraLife;
};

// True means the key press was used, whatever DisablePopUp gave back: the comma drops its result.
// At most one branch acts per press.
template <typename Handler>
bool CloseTopEventPopup(Handler& ui, const EventPopups& p) {
  const auto open = [](const platform::Ref<platform::Node>& node) { return Shown(node); };
  if (open(p.noInternet)) return ui.DisablePopUp(9), true;
  // The main popup may lie under three others, so it closes only when none of them shows. With
  // main and info open, the press goes past this line and closes number 4; main's turn comes on a
  // later press.
  if (open(p.main) && !open(p.levelStart) && !open(p.ticketBuying) && !open(p.info)) return ui.DisablePopUp(0), true;
  if (open(p.levelStart) && !open(p.ticketBuying)) {
    // While the download shows, number 1 is not closed here: RefundStart pays back only if the
    // level start is still shown.
    if (CityDownloadPopup* download = OpenDownload()) {
      Tap();
      download->OnClickCancel();  // its cancel gives the tickets back
      return true;
    }
    return ui.DisablePopUp(1), true;
  }
  if (open(p.info)) return ui.DisablePopUp(4), true;
  if (open(p.ticketBuying)) return ui.DisablePopUp(2), true;
  if (open(p.end)) return ui.DisablePopUp(3), true;
  if (open(p.extraLife)) return ui.DisablePopUp(5), true;
  return false;
}

// A paid start waiting on its street's download, cancelled: the mode's tickets go back, once.
template <typename Handler, typename Refund>
void RefundStart(Handler& ui, const platform::Ref<platform::Node>& levelStart, Refund refund) {
  // The tickets go back only for a start that was tapped and whose popup still shows; otherwise
  // the flag stays as it is. Clearing it before the refund makes a second cancel find nothing to
  // pay.
  if (!ui.tapped || !Shown(levelStart)) return;
  ui.tapped = false;
  refund();
}

void RefundQuilloTickets(QuilloEventUIHandler& ui) {
  // The price is asked for now, not remembered from the start, so the mode type must still be the
  // one that was paid for.
  const int cost = ui.ModeCost(static_cast<int>(QuilloEventMaster::e_quilloEventModeType));
  Global::QuilloEventTicketsCollected.Set(SaturatingAdd(Global::QuilloEventTicketsCollected.Get(), cost));
}

void RefundSuperChefTickets(SuperChefUIHandler& ui) {
  const int cost = ui.ModeCost(static_cast<int>(SuperChefMaster::e_superChefModeType));
  Global::SuperChefEventTicketsCollected.Set(SaturatingAdd(Global::SuperChefEventTicketsCollected.Get(), cost));
}

bool CloseQuilloPopup() {
  QuilloEventMaster* event = QuilloEventMaster::Instance();
  if (!event) return false;
  QuilloEventUIHandler& ui = event->quilloEventUIHandler;
  // All fields have one type, so a swapped pair would compile and close the wrong popup: keep the
  // order of EventPopups.
  const EventPopups popups{ui.quilloEventNoInternetPopUp,
                           ui.quilloEventMainPopup,
                           ui.quilloEventLevelStartPopUp,
                           ui.quilloEventInfoPopUp,
                           ui.quilloEventTicketBuyingPopUp,
                           ui.quilloEventEndPopUp,
                           ui.ExtraLifePopUp()};
  return CloseTopEventPopup(ui, popups);
}

bool CloseSuperChefPopup() {
  SuperChefMaster* event = SuperChefMaster::Instance();
  if (!event) return false;
  SuperChefUIHandler& ui = event->superChefUIHandler;
  const EventPopups popups{ui.superChefNoInternetPopUp, ui.superChefMainPopup,         ui.superChefLevelStartPopUp,
                           ui.superChefInfoPopUp,       ui.superChefTicketBuyingPopUp, ui.superChefEndPopUp,
                           ui.ExtraLifePopUp()};
  return CloseTopEventPopup(ui, popups);
}

}  // namespace

// The second event is asked only when the first closed nothing, so one press never closes a popup
// of both.
bool CitySelectionState::CloseChefEventPopup() { return CloseQuilloPopup() || CloseSuperChefPopup(); }

void CitySelectionState::RefundCancelledEventStart() {
  // The wait is stopped before any tickets go back; left running, it would still call its open
  // function once the art arrived, after the refund.
  if (CitySelectionState* map = instance()) map->CancelEventStreet();
  // Both events are tried; each handler's own flag and popup decide whether it pays.
  if (QuilloEventMaster* event = QuilloEventMaster::Instance()) {
    QuilloEventUIHandler& ui = event->quilloEventUIHandler;
    RefundStart(ui, ui.quilloEventLevelStartPopUp, [&ui] { RefundQuilloTickets(ui); });
  }
  if (SuperChefMaster* event = SuperChefMaster::Instance()) {
    SuperChefUIHandler& ui = event->superChefUIHandler;
    RefundStart(ui, ui.superChefLevelStartPopUp, [&ui] { RefundSuperChefTickets(ui); });
  }
}

}  // namespace kalvette
