// The street's burst missions: served so many within a few seconds.

#include "kitchens/space/space_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

// The rows are built once, on the first call, and the returned pointer refers to that shared list.
const std::vector<BurstMission>* SpaceStreet::Bursts() const {
  // The 10 second steak counter is also cleared by SpaceStreetKitchenManager::TickStarSteakRush,
  // whose clock runs only from a count of 2.
  static const std::vector<BurstMission> rows = {
      {"ChecknoOfStarSteakServedIn4Seconds", 5, BurstKind::kWindow, LiveCount(Global::noOfStartSteakServedIn4Seconds)},
      {"ChecknoOfStarSteakServedIn10Seconds", 12, BurstKind::kWindow,
       LiveCount(Global::noOfStartSteakServedIn10Seconds)},
      {"CheckNoOfNeutronZingServedIn7Seconds", 8, BurstKind::kWindow,
       LiveCount(Global::noOfNeutronZingServedIn7Seconds)},
      {"CheckNoOfAstroBurritoServedIn6Seconds", 15, BurstKind::kWindow,
       LiveCount(Global::noOfAstroBurritoServedIn6Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
