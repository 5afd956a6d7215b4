// The street's burst missions: served so many within a few seconds.

#include "kitchens/alpine/alpine_street.h"
#include "missions/burst_missions.h"
#include "state/stored_street_counters.h"

namespace kalvette {

const std::vector<BurstMission>* AlpineStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve3PotSIn5Seconds", 11, BurstKind::kReached, {}},
      {"Serve4ClientsIn7SecondsInAlpine", 16, BurstKind::kStored,
       StoredCount(Global::NoOfCustomersServedIn7SecondsAlpine)},
  };
  return &rows;
}

}  // namespace kalvette
