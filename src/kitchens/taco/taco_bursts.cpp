// The street's burst missions: served so many within a few seconds.

#include "kitchens/taco/taco_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

const std::vector<BurstMission>* TacoStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve3dishesWithGlucamolein5secondsinTaco", 7, BurstKind::kWindow,
       LiveCount(Global::TotalNoOfGlucamoleServedin5Second)},
      {"Serve4CustomerIn7SecondsTaco", 17, BurstKind::kStored, StoredCount(Global::NoOfCustomersServedIn7SecondsTaco)},
  };
  return &rows;
}

}  // namespace kalvette
