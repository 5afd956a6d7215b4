// The street's burst missions: served so many within a few seconds.

#include "kitchens/sandwich/sandwich_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* SandwichStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve4SandwichIn3Seconds", 18, BurstKind::kFixedFour, LiveCount(Global::TotalNoOfSandWichServedIn3Sec)},
      {"Serve4ClientsIn3SecondsInSandwich", 19, BurstKind::kWindow,
       LiveCount(Global::totalNoOfClientsServedIn3SecondsInSandwich)},
  };
  return &rows;
}

}  // namespace kalvette
