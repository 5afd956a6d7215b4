#pragma once
// The space street's tour of the city map: once the player has reached the
// street's player level while it is still locked, the guide moves over the
// map and then points at the street's unlock button.

namespace kalvette {

struct StreetMapTour;

namespace space_tour {

// Seconds the map moves under the guide; the back key waits three quarters of them.
inline constexpr double kTourSeconds = 4;

const StreetMapTour& Tour();

}  // namespace space_tour
}  // namespace kalvette
