#pragma once
// What the dated offers share around their popups: the server's time they
// count their days by, the store's price texts they show, and the over popup
// that says once that a window has passed.

#include <string>

#include "platform/dates.h"
#include "platform/node.h"
#include "state/stored.h"

namespace kalvette::offers {

// The game clock's reading of the server's time; unset until one was taken.
platform::DateTime ServerClock();

// The store's price text of pack `index` (coins first, then gems); "null"
// until the partner has told the prices, and for a pack the store lacks.
std::string StorePrice(int index);

// Shows an offer's over popup on its backdrop, with the tap sound, and
// stores that it was shown.
void ShowOverPopup(const platform::Ref<platform::Node>& backdrop, const platform::Ref<platform::Node>& popup,
                   const Stored<Flag>& shown);
// Closes it and its backdrop, with the tap sound.
void HideOverPopup(const platform::Ref<platform::Node>& backdrop, const platform::Ref<platform::Node>& popup);

}  // namespace kalvette::offers
