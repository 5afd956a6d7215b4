// How the city map shows the street.

#include "kitchens/taco/taco_street.h"
#include "map/street_map_card.h"

namespace kalvette {

const StreetMapCard* TacoStreet::MapCard() const {
  // The card is built at compile time and lives in static storage, so the pointer handed back
  // stays valid for the whole run, and each call returns the same one.
  static constexpr StreetMapCard kCard = {
      .nameKey = "tacoStreet",
      .aboutKey = "city17locationpopup1",
      .awning = 0x14a38b,
      .wall = 0xf9dfa6,
      .analyticsName = "Taco Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 34,
      .opensAtLevel = 38,
      .noticeFrom = 38,
      .noticeTo = 38,
      .noticeKey = "xpTacoLocationText",
  };
  return &kCard;
}

}  // namespace kalvette
