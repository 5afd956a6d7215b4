// The street's burst missions: served so many within a few seconds.

#include "kitchens/asian/asian_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* AsianStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"CheckNoOfGreenTeaServedIn8Seconds", 2, BurstKind::kWindow, LiveCount(Global::noOfGreenTeaServedIn8Seconds)},
      {"CheckNoOfTofuServedIn7Seconds", 6, BurstKind::kWindow, LiveCount(Global::noOfTofuServedIn7Seconds)},
      {"CheckNoOfPuddingServedIn2Seconds", 9, BurstKind::kWindow, LiveCount(Global::noOfPuddingServedIn2Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
