#pragma once
// What the screens ask of the dated offers together: their check as a map
// opens, whether one of their popups is open, and closing the top one.

namespace kalvette::dated_offers {

// Both offers look at their day (the map's opening; not while a lesson plays).
void Check();
// The level map opened: the check, then the holiday sales' automatic popups.
void LevelMapOpened();
// One of their popups (offer or over popup) is open.
bool AnyPopupShown();
// Closes the open popup, the offer's before the over popup; false when none was open.
bool CloseTopPopup();

}  // namespace kalvette::dated_offers
