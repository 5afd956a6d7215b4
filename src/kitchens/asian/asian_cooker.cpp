#include "kitchens/asian/asian_cooker.h"

#include "kitchens/asian/asian_kitchen_manager.h"
#include "state/stored_cookers.h"

namespace kalvette {

// The chef challenge plays with the woks.
const PanPlateCookerMenu& AsianCookerMenu() {
  static const PanPlateCookerMenu menu{AsianKitchenManager::Roles(), Global::isAutoCookerEnabledForAsian};
  return menu;
}

}  // namespace kalvette
