// The pizza kitchen at a level's start and with every upgrade bought: bases
// on the slabs, toppings going on, pizzas in the ovens at every stage.

#include <string>

#include "appliances/dessert_stand.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "kitchens/pizza/pizza_street.h"
#include "level/in_game_state.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_open.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace playtest {
namespace {

using kalvette::PizzaKitchenManager;

constexpr int kCity = kalvette::PizzaStreet::kCity;

bool Tapped(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// A pizza on the next free slab, with its toppings, dragged into an oven when one is named.
bool MakePizza(Driver& d, int base, const std::vector<int>& toppings, const std::string& slab, const std::string& oven,
               std::string* error) {
  PizzaKitchenManager& k = *PizzaKitchenManager::instance();
  if (!Tapped(d, k.Tray(base), error)) return false;
  for (int t : toppings) {
    if (!DragOnto(d, k.Tray(t), slab, error)) return false;
  }
  return oven.empty() || DragOnto(d, slab, oven, error);
}

ShotPlan InPizzaLevel(std::string name, int level, Upgrades upgrades, std::function<bool(Driver&, std::string*)> act) {
  return {std::move(name), [level, upgrades, act](Driver& d, std::string* error) {
            if (!OpenLevel(d, {.street = kCity, .level = level, .upgrades = upgrades}, error)) return false;
            if (!act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// Waits until the lesson shows the step, up to a while of game time.
bool StepShows(Driver& d, int step, std::string* error) {
  for (int i = 0; i < 20 * 60; ++i) {
    kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    if (guide && guide->currentBoardingID == step) return true;
    d.Frames(1);
  }
  if (error) *error = "the lesson did not reach step " + std::to_string(step);
  return false;
}

// The first pizza's lesson on level 1, played as far as `step`.
ShotPlan InFirstPizzaLesson(std::string name, int step) {
  return {std::move(name), [step](Driver& d, std::string* error) {
            if (!OpenLevel(d, {.street = kCity, .level = 1}, error)) return false;
            kalvette::Global::isPizzaFirstOrderOnBoardingDone.Set(false);  // before the first customer orders
            PizzaKitchenManager& k = *PizzaKitchenManager::instance();
            if (!StepShows(d, kalvette::roundPizzatapOnTheBaseMsg, error)) return false;
            if (!Tapped(d, k.Tray(7), error)) return false;
            if (step == kalvette::roundPizzaAddSomeCheeseMsg) return StepShows(d, step, error);
            if (!DragOnto(d, k.Tray(10), "Plate0", error) || !DragOnto(d, "Plate0", "Oven_Slot0", error)) return false;
            if (!StepShows(d, step, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// The kitchen upgrade screen of a player well into the street: the fryer, the wings and the truffle open.
ShotPlan PizzaUpgrades(std::string name, const std::string& tab) {
  return InPizzaLevel(std::move(name), 30, Upgrades::expected, [tab](Driver& d, std::string* error) {
    kalvette::MenuSystem::instance()->changeState(kalvette::StateID::UpgradeMenuState, true);
    d.Wait(0.6);
    return tab.empty() || Tapped(d, tab, error);
  });
}

std::vector<ShotPlan> PizzaShots() {
  return {
      InPizzaLevel("pizza_level_play_0", 1, Upgrades::none,
                   [](Driver& d, std::string* error) {
                     // One pizza baking, the next getting its cheese.
                     if (!MakePizza(d, 7, {10}, "Plate0", "Oven_Slot0", error)) return false;
                     if (!MakePizza(d, 7, {10}, "Plate0", "", error)) return false;
                     d.Wait(3);
                     return true;
                   }),
      // Level 39 is a rush, the street's busiest: level 30 is one of the
      // breathers and has only two customers in by the time of the picture.
      InPizzaLevel("pizza_level_play_max", 39, Upgrades::max,
                   [](Driver& d, std::string* error) {
                     d.Wait(14);  // the fourth customer comes in at 24 s
                     // Every shape and topping, ovens baking, one pizza done and waiting.
                     if (!MakePizza(d, 7, {10, 11, 12}, "Plate0", "Oven_Slot0", error)) return false;
                     if (!MakePizza(d, 8, {10, 13}, "Plate0", "Oven_Slot1", error)) return false;
                     d.Wait(5);
                     if (!MakePizza(d, 9, {10, 12, 13}, "Plate0", "Oven_Slot2", error)) return false;
                     if (!MakePizza(d, 8, {10, 11}, "Plate0", "", error)) return false;
                     if (!MakePizza(d, 7, {10}, "Plate1", "", error)) return false;
                     // A batch of wings frying, and one truffle out of its case.
                     if (!Tapped(d, "Appetizer_Raw", error)) return false;
                     kalvette::Global::ChocolateTruffleCount.Set(5);
                     if (kalvette::SpecialItem2* truffles = kalvette::SpecialItem2::instance()) truffles->Fill();
                     return DragOnto(d, "Oven_Slot0/Item", "Plate2", error);
                   }),
      InPizzaLevel("pizza_level_busy_none", 39, Upgrades::none,
                   [](Driver& d, std::string*) {
                     // The busiest level with nothing bought, its counter full: the
                     // fourth customer comes in at 24 s and takes a few more to walk up.
                     d.Wait(28);
                     return true;
                   }),
      InPizzaLevel("pizza_level_wings", 30, Upgrades::max,
                   [](Driver& d, std::string* error) {
                     // The wings are done and wait on their dishes.
                     if (!Tapped(d, "Appetizer_Raw", error)) return false;
                     d.Wait(9);
                     return true;
                   }),
      InPizzaLevel("pizza_level_refill", 30, Upgrades::expected,
                   [](Driver& d, std::string* error) {
                     // The case is empty; a plain tap on its badge opens the refill offer.
                     kalvette::Global::ChocolateTruffleCount.Set(0);
                     if (kalvette::SpecialItem2* truffles = kalvette::SpecialItem2::instance()) {
                       for (auto& piece : truffles->specialItem2SpriteRenderer) piece->node().SetActive(false);
                     }
                     if (kalvette::InGameState* level = kalvette::InGameState::instance()) {
                       level->EnableRefillPlusButton();
                     }
                     return Tapped(d, "TruffleRefillButton", error);
                   }),
      PizzaUpgrades("pizza_upgrade_appliances", ""),
      PizzaUpgrades("pizza_upgrade_food", "UpgradeTab1"),
      InFirstPizzaLesson("pizza_lesson_cheese", kalvette::roundPizzaAddSomeCheeseMsg),
      InFirstPizzaLesson("pizza_lesson_baked", kalvette::roundPizzaIsDoneBakingMsg),
      StreetLevelMap("pizza_level_map", kCity, 12),
      HalfDressedExterior("pizza_exterior", kCity),
      FullyDressedExterior("pizza_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, PizzaShots);

}  // namespace
}  // namespace playtest
