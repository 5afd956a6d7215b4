// How the city map shows the street.

#include "kitchens/sandwich/sandwich_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Hands out a pointer to one constant card, fixed at compile time and alive for the whole run. A
// caller may keep the pointer, and asking for it again builds nothing new.
const StreetMapCard* SandwichStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "sandwichStreet",
      .aboutKey = "sandwichStDesc",
      .awning = 0x3b7fc4,
      .wall = 0xe9eef5,
      .analyticsName = "Sandwich Street",
      .dailyBonus = 20,
      .bonusPerStars = {80, 90, 110},
      .completedSegment = 10,
      .challengeTurn = 5,
      .downloadSize = "3.0 MB",
      .opensAtLevel = 18,
      .noticeFrom = 14,
      .noticeTo = 18,
      .noticeKey = "city5Available",
  };
  return &kCard;
}

}  // namespace kalvette
