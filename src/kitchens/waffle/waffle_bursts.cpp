// The street's burst missions: served so many within a few seconds.

#include "kitchens/waffle/waffle_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* WaffleStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve3WafflesIn3Seconds", 6, BurstKind::kWindow, LiveCount(Global::noOfWaffleStreetWaffleServe3In3Seconds)},
      {"Serve3RedVelvetHotChocolateIn3Seconds", 10, BurstKind::kWindow,
       LiveCount(Global::noOfRedVelvetHotChocolateServe3In3Seconds)},
      {"Make3WafflesIn7Seconds", 11, BurstKind::kWindow, LiveCount(Global::noOfWaffleMade3In7Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
