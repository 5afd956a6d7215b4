// The variant of the experience tables live operations chose (apart from the
// tables' code: the service's header brings the save document's records with it).

#include "analytics/swrve_manager.h"
#include "level/xp_tables.h"

namespace kalvette {

const char* XpRebalancing::ChosenVariant() {
  SwrveManager* swrve = SwrveManager::Existing();
  switch (swrve ? swrve->xpRebalancingVariant : XpRebalancingVariant::variant_a) {
    case XpRebalancingVariant::variant_b:
      return "variant_b";
    case XpRebalancingVariant::variant_c:
      return "variant_c";
    default:
      return "variant_a";
  }
}

}  // namespace kalvette
