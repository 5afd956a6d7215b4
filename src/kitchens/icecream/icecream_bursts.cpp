// The street's burst missions: served so many within a few seconds.

#include "kitchens/icecream/icecream_street.h"
#include "missions/burst_missions.h"
#include "state/stored_street_counters.h"

namespace kalvette {

const std::vector<BurstMission>* IcecreamStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"ServeAllYourFlavoursOfIceCreamIn10Seconds", 8, BurstKind::kReached, {}},
      {"Serve3SmoothiesIn15Sec", 21, BurstKind::kStored, StoredCount(Global::NoOf3SmoothiesIn15SecInIceCream)},
  };
  return &rows;
}

}  // namespace kalvette
