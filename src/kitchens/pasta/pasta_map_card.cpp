// How the city map shows the street.

#include "kitchens/pasta/pasta_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The first street: open from the start, its art shipped with the game.
const StreetMapCard* PastaStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "pastaStreet",
      .aboutKey = "aboutPasta",
      .awning = 0xd94f3d,
      .wall = 0xf6e2c2,
      .analyticsName = "Pasta Street",
      .dailyBonus = 50,
      .bonusPerStars = {20, 30, 40},
      .completedSegment = 6,
      .challengeTurn = 0,
      .openFromStart = true,
      .artDownloaded = false,
  };
  return &kCard;
}

}  // namespace kalvette
