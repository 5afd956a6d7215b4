// What the pasta street's coffee machine pours, and the street's cheesecake.

#include "analytics/analytics_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/pasta/pasta_reports.h"
#include "kitchens/pasta/pasta_stations.h"
#include "level/play_mode.h"
#include "startup/server_data_handler.h"
#include "state/global_tables.h"
#include "state/stored_desserts.h"
#include "state/stored_ftue.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

// Gives the coffee machine its filling time, the drink's level and price, and the steps that
// follow a finished cup, and holds the cheesecake's rules record. Times and prices are looked up
// from the upgrade rows on each call. For the filling time the open demo level is asked first and
// uses the machine's highest level, then the chef kitchen's fixed time, then the level owned; a
// missing row gives 0.
int PastaCoffeeFilling::FillSeconds() const {
  const ApplianceUpgrade* machine = rows::Appliance(PastaRows::kCoffeeMachine);
  if (ServerDataHandler::OpenDemoLevel())
    return machine ? rows::At(machine->preprationTime, machine->maxUpgradeLevel) : 0;
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  return machine ? rows::At(machine->preprationTime, machine->upgradeLevel) : 0;
}

int PastaCoffeeFilling::DrinkLevel() const { return rows::Shown(rows::Product(PastaRows::kCoffee)); }

DrinkProduct PastaCoffeeFilling::Ready() const {
  return {Products::MainBeverage, rows::PriceAtStored(rows::Product(PastaRows::kCoffee)), Products::mainBeverageXP};
}

void PastaCoffeeFilling::AfterReady(BeverageManager& machine, int slot) const {
  // A negative slot turns into a huge number in the cast, so -1 fails the size check instead of
  // reading outside the list.
  if (static_cast<size_t>(slot) < machine.steamParticle.size() && machine.steamParticle[static_cast<size_t>(slot)]) {
    machine.steamParticle[static_cast<size_t>(slot)]->node().SetActive(true);
  }
  // The marker is stored before the event goes out, so later cups send nothing.
  if (!Global::IsFTUE016_CoffeeReadyCompleted.Get()) {
    Global::IsFTUE016_CoffeeReadyCompleted.Set(true);
    AnalyticsManager::SendAnalyticsEvent(PastaReport::ftue_l1_coffee_ready);
  }
  OnBoarding* guide = OnBoarding::Instance();
  // Outside the first coffee lesson the cup just steams and no guide words change.
  if (PlayMode::Current().ChefKitchen() || !guide || !guide->onBoardingPlaying || !guide->orderedCoffeeFirstTime)
    return;
  guide->HideInGameOnBoarding(customerWantsCoffeeMsg);
  guide->DisplayInGameOnBoarding(coffeeReadyTapAndHandOverMsg);
}

const DessertRules& PastaCheesecake() {
  // Built on the first call; every later call returns this same record.
  static const DessertRules rules{.city = 0,
                                  .productId = Products::SpecialItem2,
                                  .unlocked = Global::IsSpecialItem_2_Unlocked,
                                  .stock = Global::SI_2_Count,
                                  .productRow = PastaRows::kCheesecake,
                                  .xp = &Products::SpecialItem2_XP,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

}  // namespace kalvette
