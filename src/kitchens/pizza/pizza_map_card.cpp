// How the city map shows the street.

#include "kitchens/pizza/pizza_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Its art ships with the game.
const StreetMapCard* PizzaStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "pizzaStreet",
      .aboutKey = "moreChLvlToGo",
      .awning = 0x2f9e5b,
      .wall = 0xf3d9b0,
      .analyticsName = "Pizza Street",
      .dailyBonus = 50,
      .bonusPerStars = {60, 70, 85},
      .completedSegment = 7,
      .challengeTurn = 1,
      .artDownloaded = false,
      .opensAtLevel = 4,
  };
  return &kCard;
}

}  // namespace kalvette
