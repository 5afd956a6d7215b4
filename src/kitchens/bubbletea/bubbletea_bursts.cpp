// The street's burst missions: served so many within a few seconds.

#include "kitchens/bubbletea/bubbletea_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

const std::vector<BurstMission>* BubbleTeaStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"BobaWithoutTakingFinger", 2, BurstKind::kHeld, {}},
      {"Serve3BubbleTeasOfAnyFlavourIn5Seconds", 5, BurstKind::kWindow,
       LiveCount(Global::noOfServe3BubbleTeasIn5Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
