// How the city map shows the street.

#include "kitchens/asian/asian_street.h"
#include "map/street_map_card.h"
#include "state/stored_offers.h"

namespace kalvette {

// A mission counts the daily bonus coins collected on the street.
const StreetMapCard* AsianStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "orientalStreet",
      .aboutKey = "orientalStreetDesc",
      .awning = 0xc8283c,
      .wall = 0xf4d7a8,
      .analyticsName = "Oriental Street",
      .dailyBonus = 40,
      .bonusPerStars = {90, 100, 115},
      .completedSegment = 11,
      .bonusTally = &Global::TotalDailyCoinCollectInAsianStreat,
      .challengeTurn = 6,
      .downloadSize = "3.2 MB",
      .opensAtLevel = 21,
      .noticeFrom = 19,
      .noticeTo = 21,
      .noticeKey = "city6Available",
  };
  return &kCard;
}

}  // namespace kalvette
