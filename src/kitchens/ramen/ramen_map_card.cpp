// How the city map shows the street.

#include "kitchens/ramen/ramen_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Hands the city map a fixed description of the street: one compile-time constant with static
// storage, so every call returns the same pointer and it stays valid after the call ends.
const StreetMapCard* RamenStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "ramenStreet",
      .aboutKey = "ramenStreetDesc",
      .awning = 0xe0482f,
      .wall = 0xf4e4cf,
      .analyticsName = "Ramen Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 33,
      .downloadSize = "3.8 MB",
      .opensAtLevel = 36,
      .noticeFrom = 36,
      .noticeTo = 36,
      .noticeKey = "xplocationtext",
  };
  return &kCard;
}

}  // namespace kalvette
