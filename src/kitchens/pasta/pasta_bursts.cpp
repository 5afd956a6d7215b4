// The street's burst missions: served so many within a few seconds.

#include "kitchens/pasta/pasta_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* PastaStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"ChecknoOfCoffeeServedIn3Seconds", 12, BurstKind::kWindow, LiveCount(Global::noOfCoffeeServedIn3Seconds), true},
      {"ChecknoOfCoffeeServedIn5Seconds", 13, BurstKind::kWindow, LiveCount(Global::noOfCoffeeServedIn5Seconds), true},
  };
  return &rows;
}

}  // namespace kalvette
