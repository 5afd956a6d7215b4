// How the city map shows the street.

#include "kitchens/waffle/waffle_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Gives the city map this street's fixed card of text keys, colours, bonuses and opening levels;
// the card is static, so the returned pointer stays valid and the caller must not free it.
const StreetMapCard* WaffleStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "waffleStreet",
      .aboutKey = "waffleStreetDesc",
      .awning = 0xd98c3f,
      .wall = 0xfbe3c0,
      .analyticsName = "Waffle Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 26,
      .challengeTurn = 8,
      .downloadSize = "2.8 MB",
      .opensAtLevel = 26,
      .noticeFrom = 22,
      .noticeTo = 26,
      .noticeKey = "city9Available",
  };
  return &kCard;
}

}  // namespace kalvette
