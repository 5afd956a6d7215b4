// How the city map shows the street.

#include "kitchens/icecream/icecream_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The player crosses its map by hot-air balloon.
const StreetMapCard* IcecreamStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "icecreamStreet",
      .aboutKey = "icecreamStreetDesc",
      .awning = 0xf27eb0,
      .wall = 0xe8f7fb,
      .analyticsName = "Icecream Street",
      .dailyBonus = 70,
      .bonusPerStars = {85, 95, 105},
      .completedSegment = 27,
      .challengeTurn = 9,
      .downloadSize = "4.3 MB",
      .balloon = true,
      .opensAtLevel = 29,
      .noticeFrom = 29,
      .noticeTo = 29,
      .noticeKey = "city10Available",
  };
  return &kCard;
}

}  // namespace kalvette
