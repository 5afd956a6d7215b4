// How the city map shows the street.

#include "kitchens/alpine/alpine_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The card is a compile-time constant with static storage, so the returned pointer stays valid and
// every caller reads the same card.
const StreetMapCard* AlpineStreet::MapCard() const {
  // noticeFrom and noticeTo both equal opensAtLevel, 32.
  static constexpr StreetMapCard kCard = {
      .nameKey = "bratwurststreet",
      .aboutKey = "bratwurstStreetDesc",
      .awning = 0x2b8a3e,
      .wall = 0xf5ecd9,
      .analyticsName = "Bratwurst Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 30,
      .downloadSize = "3.1 MB",
      .opensAtLevel = 32,
      .noticeFrom = 32,
      .noticeTo = 32,
      .noticeKey = "city13Available",
  };
  return &kCard;
}

}  // namespace kalvette
