#pragma once
// Where the city map opens: the map's x offset (0 at its left end, negative
// further along) for a view of a given width.

namespace kalvette::MapTables {

// The card of the street played last stands whole on the screen, a lower card's lines right of the
// round buttons at the bottom left; the next street to buy (-1 for none) joins it when both fit.
float OpeningScroll(int lastPlayed, int nextToBuy, float viewWidth);

}  // namespace kalvette::MapTables
