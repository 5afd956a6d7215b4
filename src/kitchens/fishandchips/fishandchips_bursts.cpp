// The street's burst missions: served so many within a few seconds.

#include "kitchens/fishandchips/fishandchips_street.h"
#include "missions/burst_missions.h"

namespace kalvette {

const std::vector<BurstMission>* FishAndChipsStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve3CodIn5Seconds", 12, BurstKind::kReached, {}},
  };
  return &rows;
}

}  // namespace kalvette
