// Pictures of the breakfast diner: an early level, a busy one with every row
// bought, the cooker, the level map and the exterior.

#include <string>

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

using kalvette::BreakfastKitchenManager;
// Each plan below passes this index on or writes it to Global::cityID, so the level, upgrades, map
// and exterior all belong to one street.
constexpr int kCity = kalvette::BreakfastStreet::kCity;

// The stored flags outlive the call, so the plans run this before the level or the menu opens. The
// pastry needs stock as well as its unlock, hence the count of 8.
void UnlockEverything() {
  kalvette::Global::BaconUnlocked.Set(1);
  kalvette::Global::SausageUnlocked.Set(1);
  kalvette::Global::BakedBeanUnlocked.Set(1);
  kalvette::Global::PancakeUnlocked.Set(1);
  kalvette::Global::BreakfastDanishPastryUnlock.Set(1);
  kalvette::Global::BreakfastDanishPastryCount.Set(8);
}

// Returns true only when the kitchen manager exists, which is why the plans dereference instance()
// straight after it without a null check.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  if (!PlayingLevel(d, number, &customers, error, kCity)) return false;
  if (BreakfastKitchenManager::instance()) return true;
  if (error) *error = "the breakfast level has no kitchen";
  return false;
}

// Returns false on a failed tap, so calls chained with || stop at the first failure and nothing
// after it runs.
bool Tap(Driver& d, const std::string& node, std::string* error) { return TapAndWait(d, node, error); }

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "245"}, {"1", "2", "90", "0", "250|248"}, {"2", "1", "90", "1", "251"}};
// The second field matches the number of ids in the last one, which are joined by bars:
// "245|263|248" goes with "3". Keep the two in step when editing a row.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "256|248"},
                                                             {"1", "1", "90", "0", "260"},
                                                             {"2", "2", "90", "1", "268|249"},
                                                             {"3", "3", "90", "1", "245|263|248"}};

// Each play plan pairs a picture's name with a function that drives the game to the moment wanted
// and returns false if a step fails. The lambdas run after this list is built and capture nothing;
// they read the file's constants directly.
std::vector<ShotPlan> BreakfastShots() {
  return {
      {"breakfast_level_play_0",
       [](Driver& d, std::string* error) {
         if (!Playing(d, 3, kEarly, error)) return false;
         BreakfastKitchenManager& k = *BreakfastKitchenManager::instance();
         // Two plates go out but only Plate0 is filled, so the other stays empty in the picture.
         if (!Tap(d, k.PlateStack(), error) || !Tap(d, k.PlateStack(), error) || !Tap(d, k.RawTray(0), error))
           return false;
         d.Wait(8);
         if (!DragOnto(d, "Eggs", "Plate0", error) || !DragOnto(d, k.SideTray(0), "Plate0", error) ||
             !Tap(d, k.RawTray(0), error))
           return false;
         // The second main has had only 2 of the 8 seconds the first was given, so it is still on
         // the heat.
         d.Wait(2);
         return true;
       }},
      {"breakfast_level_play_max",
       [](Driver& d, std::string* error) {
         // Upgrades and unlocks are set before the level is entered, so the kitchen starts with
         // them.
         TopUpgrades(kCity);
         UnlockEverything();
         if (!Playing(d, 38, kBusy, error)) return false;
         BreakfastKitchenManager& k = *BreakfastKitchenManager::instance();
         // Four plates go out, and the drags below use Plate0 to Plate2.
         for (int i = 0; i < 4; ++i) {
           if (!Tap(d, k.PlateStack(), error)) return false;
         }
         // Five mains start: trays 0 and 1 twice, tray 2 once. The drags below move four of them,
         // so one stays where it cooked.
         for (int main : {0, 1, 2, 0, 1}) {
           if (!Tap(d, k.RawTray(main), error)) return false;
         }
         if (!Tap(d, "Appetizer_Raw", error)) return false;
         d.Wait(8);
         // The second egg waits on the hot plate, before it burns.
         if (!DragOnto(d, "Eggs", "Plate0", error) || !DragOnto(d, "Eggs", "Storage1", error) ||
             !DragOnto(d, "Bacon", "Plate1", error) || !DragOnto(d, "Sausage", "Plate2", error) ||
             !DragOnto(d, k.SideTray(0), "Plate0", error) || !DragOnto(d, k.SideTray(1), "Plate0", error) ||
             !DragOnto(d, k.SideTray(2), "Plate0", error) || !DragOnto(d, k.SideTray(2), "Plate1", error) ||
             !DragOnto(d, k.SideTray(1), "Plate2", error))
           return false;
         d.Wait(1.5);
         return true;
       }},
      {"breakfast_level_play_cooker",
       [](Driver& d, std::string* error) {
         // The owned cooker on the range's place, its three mains out at the pick-up places.
         UnlockEverything();
         kalvette::Global::isAutoCookerEnabledForBreakfast.Set(true);
         const bool playing = Playing(d, 30, kEarly, error);
         // Cleared before the result is checked, so a failed start also leaves the flag off for
         // later plans.
         kalvette::Global::isAutoCookerEnabledForBreakfast.Set(false);
         if (!playing) return false;
         d.Wait(6);
         return true;
       }},
      OnUpgrades("breakfast_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   // The upgrade plan takes no city argument, so the street is chosen through this
                   // global.
                   kalvette::Global::cityID = kCity;
                   UnlockEverything();
                 }),
      OnUpgrades(
          "breakfast_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) {
            kalvette::Global::cityID = kCity;
            UnlockEverything();
          },
          [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("breakfast_level_map", kCity, 7),
      HalfDressedExterior("breakfast_exterior", kCity),
      FullyDressedExterior("breakfast_exterior_max", kCity),
  };
}

// The initialiser registers the plans during static initialisation, with no call from elsewhere.
// It stands below kEarly and kBusy, so both are built before it runs.
const bool added = AddStreetShots(kCity, BreakfastShots);

}  // namespace
}  // namespace playtest
