// How the city map shows the street.

#include "kitchens/breakfast/breakfast_street.h"
#include "map/street_map_card.h"

namespace kalvette {

const StreetMapCard* BreakfastStreet::MapCard() const {
  // Designated initializers have to keep the order in which StreetMapCard declares its fields. The
  // notice range, 27 to 28, ends on the level in opensAtLevel, so moving one means looking at the
  // other.
  static constexpr StreetMapCard kCard = {
      .nameKey = "breakfastStreet",
      .aboutKey = "breakfastStreetDesc",
      .awning = 0xf2b705,
      .wall = 0xfff3d6,
      .analyticsName = "Breakfast Street",
      .dailyBonus = 38,
      .bonusPerStars = {85, 95, 110},
      .completedSegment = 25,
      .challengeTurn = 7,
      .downloadSize = "2.7 MB",
      .opensAtLevel = 28,
      .noticeFrom = 27,
      .noticeTo = 28,
      .noticeKey = "city8Available",
  };
  return &kCard;
}

}  // namespace kalvette
