// The street's burst missions: served so many within a few seconds. Each
// counts this level's serves in the kitchen's own window.

#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_street.h"
#include "missions/burst_missions.h"

namespace kalvette {

const std::vector<BurstMission>* TapasStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"Serve4CustomerIn8SecondsTapas", 13, BurstKind::kStored, LiveCount(TapasKitchenManager::customersIn8Seconds)},
      {"Server4CroquetteWithBechamelSauceIn5Secs", 12, BurstKind::kStored,
       LiveCount(TapasKitchenManager::bechamelCroquettesIn5Seconds)},
  };
  return &rows;
}

}  // namespace kalvette
