// How the city map shows the street.

#include "kitchens/space/space_map_tour.h"
#include "kitchens/space/space_street.h"
#include "map/street_map_card.h"
#include "state/stored_progress.h"

namespace kalvette {

// It plays 30 of its board's 40 levels, and its popups and level map say so.
const StreetMapCard* SpaceStreet::MapCard() const {
  static const StreetMapCard kCard = {
      .nameKey = "spaceStreet",
      .aboutKey = "spaceStreetDesc",
      .awning = 0x33367a,
      .wall = 0xc9d6f2,
      .levels = 30,
      .analyticsName = "Space Street",
      .dailyBonus = 42,
      .bonusPerStars = {95, 105, 120},
      .completedSegment = 32,
      .allLevelsKey = "onboarding106New",
      .allStarsKey = "spaceStreetAllLevelCompleteText",
      .showsBanner = false,
      .starGoalTip = true,
      .starGoalReached = &Global::IsSpaceStreetAllLevelsCompleted,
      .opensAtLevel = 10,
      .tour = &space_tour::Tour(),
  };
  return &kCard;
}

}  // namespace kalvette
