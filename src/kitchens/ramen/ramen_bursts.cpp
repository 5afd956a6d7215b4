// The street's burst missions: served so many within a few seconds.

#include "kitchens/ramen/ramen_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

const std::vector<BurstMission>* RamenStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve4CustomerIn8SecondsRamenStreet", 11, BurstKind::kStored,
       StoredCount(Global::noOfCustomerServerdInRamenStreetIn8Secs)},
      {"CheckNoOframenGyozaServe3In6Seconds", 13, BurstKind::kWindow,
       LiveCount(Global::noOframenGyozaServe3In6Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
