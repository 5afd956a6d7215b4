// The street's burst missions: served so many within a few seconds.

#include "kitchens/texmex/texmex_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

// Lists the four serving rushes, missions 5, 12, 15 and 8, each tied to its own live count.
// Missions() has no cases for these numbers, so a rush added here should not get a case there too.
// The list is built once and shared.
const std::vector<BurstMission>* TexMexStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"ChecknoOfQuesadillaServedIn4Seconds", 5, BurstKind::kWindow, LiveCount(Global::noOfQuesadillaServedIn4Seconds)},
      {"ChecknoOfQuesadillaServedIn10Seconds", 12, BurstKind::kWindow,
       LiveCount(Global::noOfQuesadillaServedIn10Seconds)},
      {"CheckNoOfChimichangaServedIn6Seconds", 15, BurstKind::kWindow,
       LiveCount(Global::noOfChimichangaServedIn6Seconds)},
      {"CheckNoOfSmoothiesServedIn7Seconds", 8, BurstKind::kWindow, LiveCount(Global::noOfSmoothiesServedIn7Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
