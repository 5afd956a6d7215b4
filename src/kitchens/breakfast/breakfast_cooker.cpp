#include "kitchens/breakfast/breakfast_cooker.h"

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "state/stored_cookers.h"
#include "state/stored_street_counters.h"

namespace kalvette {

// The chef challenge plays with the pans. Every item the cooker makes counts
// as a breakfast ingredient served, as a pan set going does.
const PanPlateCookerMenu& BreakfastCookerMenu() {
  static const PanPlateCookerMenu menu{
      BreakfastKitchenManager::Roles(), Global::isAutoCookerEnabledForBreakfast, {.onCooked = [](int) {
        Global::NoOfBreakfastIngredientsServed.Set(Global::NoOfBreakfastIngredientsServed.Get() + 1);
      }}};
  return menu;
}

}  // namespace kalvette
