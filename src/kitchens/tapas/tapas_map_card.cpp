// How the city map shows the street.

#include "kitchens/tapas/tapas_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Hands out a pointer to one constant card that is fixed at compile time and lasts for the whole
// run, so a caller can keep it but must not free it.
const StreetMapCard* TapasStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "tapasStreet",
      .aboutKey = "tapasStreetDesc",
      .awning = 0xc0392b,
      .wall = 0xf7d794,
      .analyticsName = "Tapas Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 31,
      .opensAtLevel = 34,
      .noticeFrom = 33,
      .noticeTo = 34,
      .noticeKey = "city14Available",
  };
  return &kCard;
}

}  // namespace kalvette
