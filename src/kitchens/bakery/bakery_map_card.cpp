// How the city map shows the street.

#include "kitchens/bakery/bakery_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The card is a static constant, so the returned pointer stays valid for the whole run and callers
// must not free it. The notice range ends at 13, the same level as opensAtLevel.
const StreetMapCard* BakeryStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "bakerStreet",
      .aboutKey = "hotChocoGoodness",
      .awning = 0xb0703c,
      .wall = 0xf7e7cf,
      .analyticsName = "Baker's Street",
      .dailyBonus = 80,
      .bonusPerStars = {75, 85, 100},
      .completedSegment = 9,
      .challengeTurn = 4,
      .downloadSize = "3.5 MB",
      .opensAtLevel = 13,
      .noticeFrom = 11,
      .noticeTo = 13,
      .noticeKey = "city4Available",
  };
  return &kCard;
}

}  // namespace kalvette
