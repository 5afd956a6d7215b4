// How the city map shows the street.

#include "kitchens/bubbletea/bubbletea_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The card is a static constant, so the returned pointer stays valid for the whole run and the
// caller never frees it. Designated fields must keep the order in which StreetMapCard declares
// them.
const StreetMapCard* BubbleTeaStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "bubbleteaStreet",
      .aboutKey = "bubbleteaStreetDesc",
      .awning = 0x8f5bd1,
      .wall = 0xf1e6fa,
      .analyticsName = "Bubbletea Street",
      .dailyBonus = 55,
      .bonusPerStars = {85, 100, 115},
      .completedSegment = 28,
      .challengeTurn = 10,
      .downloadSize = "3.5 MB",
      .opensAtLevel = 30,
      .noticeFrom = 30,
      .noticeTo = 30,
      .noticeKey = "city11Available",
  };
  return &kCard;
}

}  // namespace kalvette
