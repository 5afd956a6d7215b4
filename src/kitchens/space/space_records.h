#pragma once
// What the space street keeps of its own play, apart from the Tex-Mex
// street's: every dish ever made here (stored, "650|658|"), the number of
// them (read from that list, so no key of its own), and this level's
// table top of different dishes (not stored, cleared with the level).

#include <algorithm>
#include <string>

#include "state/stored.h"

namespace kalvette::Global {

inline constexpr Stored<Text> itemIDSpaceStreet{"itemIDSpaceStreet", ""};

// This level filled every plate in play with a different dish.
inline bool isFillTheTabletopWithDifferentDishesInSpaceStreet = false;

// The different dishes made here: one per entry of the list.
inline int SpaceDishesMade() {
  const std::string list = itemIDSpaceStreet.Get();
  return static_cast<int>(std::count(list.begin(), list.end(), '|'));
}

}  // namespace kalvette::Global
