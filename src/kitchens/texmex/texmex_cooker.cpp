#include "kitchens/texmex/texmex_cooker.h"

#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "state/stored_cookers.h"

namespace kalvette {

// The chef challenge plays with the pans.
const PanPlateCookerMenu& TexMexCookerMenu() {
  static const PanPlateCookerMenu menu{MaxiconKitchenManager::Roles(), Global::isAutoCookerEnabledForMaxicon};
  return menu;
}

}  // namespace kalvette
