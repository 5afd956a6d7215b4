// Pictures of the corner deli: an early level with a sandwich on the block
// and one on the grill, a busy one with every row bought, the level map and
// the exterior.

#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "level/game_manager.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

using kalvette::SandwichKitchenManager;
namespace sw = kalvette::sandwich;
// Builds sandwiches by hand in a running deli level and leaves them at different stages, on plates
// and in pans. Each level shot stores its unlocks, starts the level through Playing with a fixed
// set of customers, then chains Build and drags, giving up at the first step that fails. Plates
// are named by the caller, so the order of builds and drags decides which plate is free next.
constexpr int kCity = kalvette::SandwichStreet::kCity;

// A level of the street entered, the goal panel gone and these customers let in.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  // The number is set before EnterLevel, while the customers are replaced only after it and a
  // short wait, so they overwrite whatever rows the level held by then. maxCustomer follows the
  // size of the new list and has to change along with it.
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  // The manager may exist while its node is inactive, so both are checked, and the kitchen too.
  // After true, callers use the kitchen's instance without a null check.
  if (level && level->node().ActiveInHierarchy() && SandwichKitchenManager::instance()) return true;
  if (error) *error = "the sandwich street level did not start";
  return false;
}

// The pause after the tap gives the game 0.3 seconds to react before the next step looks for its
// nodes.
bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// Bread on the next free plate and the toppings dragged onto `plate`.
bool Build(Driver& d, const std::string& plate, std::initializer_list<std::pair<const char*, int>> toppings,
           std::string* error) {
  // The bread picks its own plate, the next free one, but the toppings go to the plate named. The
  // caller must therefore name the plate the bread will land on. Playing must have succeeded
  // first, since the instance is dereferenced here.
  SandwichKitchenManager& k = *SandwichKitchenManager::instance();
  if (!Tap(d, k.Tray("Ingredient_Bread_", sw::kBread), error)) return false;
  for (const auto& [prefix, id] : toppings)
    if (!DragOnto(d, k.Tray(prefix, id), plate, error)) return false;
  return true;
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "133"}, {"1", "2", "90", "0", "140|186"}, {"2", "1", "90", "1", "137"}};
// Item counts match the orders: customer 0 asks for 185 and 186, hence 2, and customer 3 for 155,
// 139 and 186, hence 3.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "185|186"},
                                                             {"1", "1", "90", "0", "172"},
                                                             {"2", "2", "90", "1", "141|187"},
                                                             {"3", "3", "90", "1", "155|139|186"}};

std::vector<ShotPlan> SandwichShots() {
  return {
      {"sandwich_level_play_0",
       [](Driver& d, std::string* error) {
         // Unlocks are stored before the level starts; the avocado is dragged from its tray in the
         // second build.
         kalvette::Global::SandwichAvocadoUnlocked.Set(1);
         kalvette::Global::SandwichTomatoUnlocked.Set(1);
         if (!Playing(d, 5, kEarly, error)) return false;
         if (!Build(d, "Plate 0", {{"Ingredient_Cheese_", sw::kCheese}}, error)) return false;
         if (!DragOnto(d, "Plate 0", "Pan_0", error)) return false;
         d.Wait(1);
         // Plate 0 is free again because the first sandwich has moved to the pan, so the second
         // one is built under the same plate name.
         if (!Build(d, "Plate 0", {{"Ingredient_Cheese_", sw::kCheese}, {"Ingredient_Avocado_", sw::kAvocado}}, error))
           return false;
         d.Wait(1);
         return true;
       }},
      {"sandwich_level_play_max",
       [](Driver& d, std::string* error) {
         UpgradesAt(kCity, 3);
         for (const auto* flag : {&kalvette::Global::SandwichAvocadoUnlocked, &kalvette::Global::SandwichTomatoUnlocked,
                                  &kalvette::Global::SandwichLettuceUnlocked, &kalvette::Global::SandwichHamUnlocked,
                                  &kalvette::Global::SandwichOnionUnlocked, &kalvette::Global::SoupUnlocked,
                                  &kalvette::Global::CookiesUnlocked})
           flag->Set(1);
         kalvette::Global::CookiesCount.Set(8);
         if (!Playing(d, 32, kBusy, error)) return false;
         // Started ahead of the sandwiches, so it runs during all the building below as well as
         // the final wait.
         if (!Tap(d, "Appetizer_Raw", error)) return false;
         if (!Build(d, "Plate 0",
                    {{"Ingredient_Cheese_", sw::kCheese},
                     {"Ingredient_Avocado_", sw::kAvocado},
                     {"Ingredient_Tomato_", sw::kTomato},
                     {"Ingredient_Lettuce_", sw::kLettuce},
                     {"Ingredient_Ham_", sw::kHam},
                     {"Ingredient_Onion_", sw::kOnion}},
                    error))
           return false;
         if (!DragOnto(d, "Plate 0", "Pan_0", error)) return false;
         // The six-topping sandwich has left Plate 0 for the first pan, and this one takes its
         // place there before going to the second pan.
         if (!Build(d, "Plate 0",
                    {{"Ingredient_Cheese_", sw::kCheese},
                     {"Ingredient_Ham_", sw::kHam},
                     {"Ingredient_Tomato_", sw::kTomato},
                     {"Ingredient_Lettuce_", sw::kLettuce}},
                    error))
           return false;
         if (!DragOnto(d, "Plate 0", "Pan_0 (1)", error)) return false;
         // This sandwich stays on Plate 0, so the next bread lands on Plate 1, and that build
         // names Plate 1. Swapping the two builds would send toppings to a plate without bread.
         if (!Build(d, "Plate 0", {{"Ingredient_Ham_", sw::kHam}, {"Ingredient_Onion_", sw::kOnion}}, error))
           return false;
         if (!Build(d, "Plate 1", {{"Ingredient_Cheese_", sw::kCheese}, {"Ingredient_Tomato_", sw::kTomato}}, error))
           return false;
         d.Wait(6);
         return true;
       }},
      StreetLevelMap("sandwich_level_map", kCity, 7),
      HalfDressedExterior("sandwich_exterior", kCity),
      FullyDressedExterior("sandwich_exterior_max", kCity),
  };
}

// The function is handed over, not its result, and the customer rows above are already constructed
// at this point of static initialization.
const bool added = AddStreetShots(kCity, SandwichShots);

}  // namespace
}  // namespace playtest
