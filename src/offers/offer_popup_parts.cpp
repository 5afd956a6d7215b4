/*
 * Reads the server's time and the pack prices from their singletons, with a fallback for when
 * these are not there, and switches an offer's over popup on and off.
 */
#include "offers/offer_popup_parts.h"

#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "store/iap_menu_ui_elements.h"

namespace kalvette::offers {

platform::DateTime ServerClock() {
  SessionHandler* clock = SessionHandler::instance();
  return clock ? clock->currentTimeFromServer : platform::DateTime::MinValue();
}

std::string StorePrice(int index) {
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  // The tests run from left to right, so the list is indexed only once the store exists and the
  // index is in range.
  if (!store || index < 0 || index >= static_cast<int>(store->priceLabel.size()) || !store->priceLabel[index]) {
    return "null";
  }
  return store->priceLabel[static_cast<std::size_t>(index)]->text;
}

void ShowOverPopup(const platform::Ref<platform::Node>& backdrop, const platform::Ref<platform::Node>& popup,
                   const Stored<Flag>& shown) {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(backdrop, true);
  SetShown(popup, true);
  shown.Set(true);
}

// The stored flag is not touched here, so a closed popup still counts as shown.
void HideOverPopup(const platform::Ref<platform::Node>& backdrop, const platform::Ref<platform::Node>& popup) {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(backdrop, false);
  SetShown(popup, false);
}

}  // namespace kalvette::offers
