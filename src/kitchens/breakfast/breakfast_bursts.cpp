// The street's burst missions: served so many within a few seconds.

#include "kitchens/breakfast/breakfast_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

// Hands out a pointer to one table, built on the first call and kept until the program ends, so
// callers share it and must not free it.
const std::vector<BurstMission>* BreakfastStreet::Bursts() const {
  // The last row's name is the same string OnCoinTapped passes to CheckTimedServe once its
  // five-second window closes, after storing the tap count in this row's counter; change both
  // together.
  static const std::vector<BurstMission> rows = {
      {"CheckNoOfBreakfastCustomerServeIn1Seconds", 2, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfastCustomerServeIn1Seconds)},
      {"CheckNoOfBreakfastServe2EggIn3Seconds", 7, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfast2EggsServeIn3Seconds)},
      {"CheckNoOfBreakfastServe2PancakeIn7Seconds", 9, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfast2PancakeServeIn7Seconds)},
      {"CheckNoOfBreakfastServe2JuiceIn2Seconds", 10, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfast2JuiceServeIn2Seconds)},
      {"CheckNoOfBreakfastServe4SausageIn6Seconds", 19, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfast4SausageServeIn6Seconds)},
      {"CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds", 23, BurstKind::kWindow,
       LiveCount(Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
