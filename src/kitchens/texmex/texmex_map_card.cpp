// How the city map shows the street.

#include "kitchens/texmex/texmex_street.h"
#include "map/street_map_card.h"

namespace kalvette {

// Hands out one card fixed at compile time, so each value must stay a constant expression. The
// pointer holds for the whole run; bonusPerStars rises in three steps, 55, 65, 80.
const StreetMapCard* TexMexStreet::MapCard() const {
  static constexpr StreetMapCard kCard = {
      .nameKey = "texMexStreet",
      .aboutKey = "authFromMexStreet",
      .awning = 0xe8892b,
      .wall = 0xf1c98f,
      .analyticsName = "TexMex Street",
      .dailyBonus = 60,
      .bonusPerStars = {55, 65, 80},
      .completedSegment = 8,
      .challengeTurn = 3,
      .downloadSize = "5.6 MB",
      .opensAtLevel = 10,
  };
  return &kCard;
}

}  // namespace kalvette
