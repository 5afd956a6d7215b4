#pragma once
// The space street's tour of the city map: once the player has reached the
// street's player level while it is still locked, the guide speaks over the
// still map, then the map glides to the street's card and the guide points at it.

namespace kalvette {

struct StreetMapTour;

namespace space_tour {

// The tour's length; the guide speaks, with the back key held, for three quarters of it.
inline constexpr double kTourSeconds = 4;

const StreetMapTour& Tour();

}  // namespace space_tour
}  // namespace kalvette
