// How the city map shows the street.

#include "kitchens/pasta/pasta_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// The first street: open from the start, its art shipped with the game.
const StreetMapCard* PastaStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "pastaStreet",
      .aboutKey = "",      // open from the start: its unlock popup never shows
      .awning = 0x1f5a3d,  // the bottle-green canvas over the shop front
      .wall = 0xeef2f4,    // the white marble of its counter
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
