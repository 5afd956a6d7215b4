// The street's burst missions: served so many within a few seconds.

#include "kitchens/barbecue/bbq_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the pointer. All rows are of the window kind; they differ in check name, number and the counter
// they read.
const std::vector<BurstMission>* BbqStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds", 7, BurstKind::kWindow,
       LiveCount(Global::noOfBBQPork_N_ZucchiniServedIn10Seconds), true},
      {"CheckNoOfBBQRootBeersServe3In6Seconds", 12, BurstKind::kWindow,
       LiveCount(Global::noOfBBQRootBeersServe3In6Seconds), true},
      {"CheckNoOfBBQCornDogsServe3In6Seconds", 17, BurstKind::kWindow,
       LiveCount(Global::noOfBBQCornDogsServe3In6Seconds), true},
      {"CheckNoOfBBQMac_N_CheeseServe3In6Seconds", 18, BurstKind::kWindow,
       LiveCount(Global::noOfBBQMac_N_CheeseServe3In6Seconds), true},
  };
  return &rows;
}

}  // namespace kalvette
