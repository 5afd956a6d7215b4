#pragma once
// The events' popups on the menu screens. Several of them open by themselves
// when the city map opens (a chef event's main popup, a jar milestone's
// reward); each waits until the others are closed, so that no popup ever
// opens under or over another one's dim.

namespace kalvette {

// A chef event's popup of the menus is open: its main, info, level-start,
// ticket shop, end or no-internet popup, of either event.
bool ChefEventPopupShown();

// That, or one of the star collection's four panels.
bool EventPopupShown();

// The city map is the screen and nothing lies over it: no lesson step (nor
// one waiting to start), no popup of the map's own and no event popup.
bool CityMapClear();

// That, and no finger is down on the map. A popup that opens by itself waits
// for this: opened under a touch begun on the map, it would take the tap the
// player meant for a street's card.
bool CityMapFreeForPopup();

}  // namespace kalvette
