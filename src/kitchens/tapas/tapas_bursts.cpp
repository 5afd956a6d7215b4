// The street's burst missions: served so many within a few seconds.

#include "kitchens/tapas/tapas_street.h"
#include "missions/burst_missions.h"
#include "state/stored_street_counters.h"

namespace kalvette {

const std::vector<BurstMission>* TapasStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve4CustomerIn8SecondsTapas", 13, BurstKind::kStored, StoredCount(Global::noOfCustomerServerdInTapasIn8Secs)},
      {"Server4CroquetteWithBechamelSauceIn5Secs", 12, BurstKind::kStored,
       StoredCount(Global::noOfCroquetteServerdWithBechamelSauce)},
  };
  return &rows;
}

}  // namespace kalvette
