// How the city map shows the street.

#include "kitchens/fishandchips/fishandchips_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The card is a static constant, so the returned pointer stays valid after the call and is the
// same each time; the caller must not free it.
const StreetMapCard* FishAndChipsStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "fishAndChipsStreet",
      .aboutKey = "fishAndChipsStreetDesc",
      .awning = 0x1f6f9c,
      .wall = 0xf0efe6,
      .analyticsName = "Fish And Chips Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 29,
      .downloadSize = "3.2 MB",
      .opensAtLevel = 31,
      .noticeFrom = 31,
      .noticeTo = 31,
      .noticeKey = "city12Available",
  };
  return &kCard;
}

}  // namespace kalvette
