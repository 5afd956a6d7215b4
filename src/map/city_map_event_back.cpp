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

// One event's popups in the order the key looks at them; `refund` pays the
// chosen mode's tickets back when a start is cancelled under the download.
struct EventPopups {
  const platform::Ref<platform::Node>& noInternet;
  const platform::Ref<platform::Node>& main;
  const platform::Ref<platform::Node>& levelStart;
  const platform::Ref<platform::Node>& info;
  const platform::Ref<platform::Node>& ticketBuying;
  const platform::Ref<platform::Node>& end;
  const platform::Ref<platform::Node>& extraLife;
};

template <typename Handler, typename Refund>
bool CloseTopEventPopup(Handler& ui, const EventPopups& p, Refund refund) {
  const auto open = [](const platform::Ref<platform::Node>& node) { return Shown(node); };
  if (open(p.noInternet)) return ui.DisablePopUp(9), true;
  if (open(p.main) && !open(p.levelStart) && !open(p.ticketBuying) && !open(p.info)) return ui.DisablePopUp(0), true;
  if (open(p.levelStart) && !open(p.ticketBuying)) {
    if (CityDownloadPopup* download = OpenDownload()) {
      Tap();
      download->OnClickCancel();
      ui.tapped = false;
      refund();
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

bool CloseQuilloPopup() {
  QuilloEventMaster* event = QuilloEventMaster::Instance();
  if (!event) return false;
  QuilloEventUIHandler& ui = event->quilloEventUIHandler;
  const EventPopups popups{ui.quilloEventNoInternetPopUp,
                           ui.quilloEventMainPopup,
                           ui.quilloEventLevelStartPopUp,
                           ui.quilloEventInfoPopUp,
                           ui.quilloEventTicketBuyingPopUp,
                           ui.quilloEventEndPopUp,
                           ui.ExtraLifePopUp()};
  return CloseTopEventPopup(ui, popups, [&ui] {
    const int cost = ui.ModeCost(static_cast<int>(QuilloEventMaster::e_quilloEventModeType));
    Global::QuilloEventTicketsCollected.Set(SaturatingAdd(Global::QuilloEventTicketsCollected.Get(), cost));
  });
}

bool CloseSuperChefPopup() {
  SuperChefMaster* event = SuperChefMaster::Instance();
  if (!event) return false;
  SuperChefUIHandler& ui = event->superChefUIHandler;
  const EventPopups popups{ui.superChefNoInternetPopUp, ui.superChefMainPopup,         ui.superChefLevelStartPopUp,
                           ui.superChefInfoPopUp,       ui.superChefTicketBuyingPopUp, ui.superChefEndPopUp,
                           ui.ExtraLifePopUp()};
  return CloseTopEventPopup(ui, popups, [&ui] {
    const int cost = ui.ModeCost(static_cast<int>(SuperChefMaster::e_superChefModeType));
    Global::SuperChefEventTicketsCollected.Set(SaturatingAdd(Global::SuperChefEventTicketsCollected.Get(), cost));
  });
}

}  // namespace

bool CitySelectionState::CloseChefEventPopup() { return CloseQuilloPopup() || CloseSuperChefPopup(); }

}  // namespace kalvette
