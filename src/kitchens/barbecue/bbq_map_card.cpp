// How the city map shows the street.

#include "kitchens/barbecue/bbq_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Its art ships with the game; the new-street announcement has no banner of it,
// and its unlock goes on sale for a while.
const StreetMapCard* BbqStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "bbqStreet",
      .aboutKey = "BBQStreetDesc",
      .awning = 0x6b3a22,
      .wall = 0xe8c49a,
      .analyticsName = "BBQ Street",
      .dailyBonus = 48,
      .bonusPerStars = {55, 65, 75},
      .completedSegment = 24,
      .challengeTurn = 2,
      .artDownloaded = false,
      .bannerSlot = false,
      .showsBanner = false,
      .unlockSale = true,
      .opensAtLevel = 4,
  };
  return &kCard;
}

}  // namespace kalvette
