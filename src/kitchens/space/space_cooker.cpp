#include "kitchens/space/space_cooker.h"

#include "kitchens/space/space_kitchen_manager.h"
#include "state/stored_cookers.h"

namespace kalvette {

// The chef challenge plays with the pans.
const PanPlateCookerMenu& SpaceCookerMenu() {
  static const PanPlateCookerMenu menu{SpaceStreetKitchenManager::Roles(), Global::isAutoCookerEnabledForSpaceStreet};
  return menu;
}

}  // namespace kalvette
