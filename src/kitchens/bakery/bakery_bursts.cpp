// The street's burst missions: served so many within a few seconds.

#include "kitchens/bakery/bakery_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* BakeryStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve2CakesIn5Seconds", 2, BurstKind::kWindow, LiveCount(Global::noOfCakeServedIn5Seconds)},
      {"Serve4cakesin8seconds", 13, BurstKind::kWindow, LiveCount(Global::TotalNoOfCakesServedIn8Sec)},
      {"Serve2GlassesOfHotChocolateIn5seconds", 4, BurstKind::kWindow, LiveCount(Global::noOfHotCholteServedIn5sec)},
  };
  return &rows;
}

}  // namespace kalvette
