// Pictures of the noodle house: an early level, a busy one with every row
// bought, the cooker, the level map and the exterior.

#include <string>

#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_street.h"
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

using kalvette::AsianKitchenManager;
constexpr int kCity = kalvette::AsianStreet::kCity;

// Opens the items through their flags alone and leaves upgrade levels untouched, so a plan that
// wants top rows calls TopUpgrades as well. The pudding needs a count beside its flag.
void UnlockEverything() {
  kalvette::Global::FishUnlocked.Set(1);
  kalvette::Global::SteakUnlocked.Set(1);
  kalvette::Global::SoyGravy.Set(1);
  kalvette::Global::DumplingUnlocked.Set(1);
  kalvette::Global::AsianPuddingUnlocked.Set(1);
  kalvette::Global::AsianPuddingCount.Set(8);
}

// Adds to the shared start a check that the scene has this street's kitchen. Plans dereference
// AsianKitchenManager::instance() straight after a true result, so that check has to stay.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  if (!PlayingLevel(d, number, &customers, error, kCity)) return false;
  if (AsianKitchenManager::instance()) return true;
  if (error) *error = "the Asian level has no kitchen";
  return false;
}

bool Tap(Driver& d, const std::string& node, std::string* error) { return TapAndWait(d, node, error); }

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "189"}, {"1", "2", "90", "0", "193|213"}, {"2", "1", "90", "1", "192"}};
// Four customers with eight items between them, two arriving at second 0 and two at second 1. The
// last one orders three items, so its order has three ids.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "210|213"},
                                                             {"1", "1", "90", "0", "205"},
                                                             {"2", "2", "90", "1", "209|214"},
                                                             {"3", "3", "90", "1", "189|200|213"}};

// The lambdas run long after this function has returned, so they capture nothing and use only
// constants of the namespace.
std::vector<ShotPlan> AsianShots() {
  return {
      {"asian_level_play_0",
       [](Driver& d, std::string* error) {
         if (!Playing(d, 3, kEarly, error)) return false;
         AsianKitchenManager& k = *AsianKitchenManager::instance();
         // Names of the stack and trays are asked of the kitchen, not spelt out, so these steps
         // need not know how it names them. Only main 0 is started, and it gives the "Tofu"
         // dragged below.
         if (!Tap(d, k.PlateStack(), error) || !Tap(d, k.PlateStack(), error) || !Tap(d, k.RawTray(0), error))
           return false;
         // Cooking time: DragOnto fails when its item is not in sight, so the tofu must be done by
         // the end of this wait.
         d.Wait(8);
         if (!DragOnto(d, "Tofu", "Plate0", error) || !DragOnto(d, k.SideTray(0), "Plate0", error) ||
             !Tap(d, k.RawTray(0), error))
           return false;
         // Short on purpose beside the 8 seconds above: the second tofu has only just been started
         // when the picture is taken.
         d.Wait(2);
         return true;
       }},
      {"asian_level_play_max",
       [](Driver& d, std::string* error) {
         // Both calls come before Playing, so that the level starts with the top rows and all
         // items already in place.
         TopUpgrades(kCity);
         UnlockEverything();
         if (!Playing(d, 38, kBusy, error)) return false;
         AsianKitchenManager& k = *AsianKitchenManager::instance();
         for (int i = 0; i < 4; ++i) {
           if (!Tap(d, k.PlateStack(), error)) return false;
         }
         // Five mains are started but only three are plated: tofu, fish and steak from trays 0, 1
         // and 2. The second ones from trays 0 and 1 stay in the kitchen, and the fourth plate
         // stays empty.
         for (int main : {0, 1, 2, 0, 1}) {
           if (!Tap(d, k.RawTray(main), error)) return false;
         }
         if (!Tap(d, "Appetizer_Raw", error)) return false;
         d.Wait(8);
         // Each main goes onto its plate before any side does. Plate 0 then takes all three sides,
         // plate 1 side 2 and plate 2 side 1, so the three dishes differ.
         if (!DragOnto(d, "Tofu", "Plate0", error) || !DragOnto(d, "Fish", "Plate1", error) ||
             !DragOnto(d, "Steak", "Plate2", error) || !DragOnto(d, k.SideTray(0), "Plate0", error) ||
             !DragOnto(d, k.SideTray(1), "Plate0", error) || !DragOnto(d, k.SideTray(2), "Plate0", error) ||
             !DragOnto(d, k.SideTray(2), "Plate1", error) || !DragOnto(d, k.SideTray(1), "Plate2", error))
           return false;
         d.Wait(1.5);
         return true;
       }},
      {"asian_level_play_cooker",
       [](Driver& d, std::string* error) {
         // The owned cooker on the range's place, its three mains out at the pick-up places.
         UnlockEverything();
         // Set before the level starts, so that the kitchen is built with the cooker.
         kalvette::Global::isAutoCookerEnabledForAsian.Set(true);
         const bool playing = Playing(d, 30, kEarly, error);
         // Put back before the result is looked at, so that a failed start does not leave the
         // cooker owned for later pictures. The 6 seconds below already run with the flag off.
         kalvette::Global::isAutoCookerEnabledForAsian.Set(false);
         if (!playing) return false;
         d.Wait(6);
         return true;
       }},
      OnUpgrades("asian_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   // OnUpgrades is given no city, so the street is chosen here, before its screen
                   // opens.
                   kalvette::Global::cityID = kCity;
                   UnlockEverything();
                 }),
      OnUpgrades(
          "asian_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) {
            kalvette::Global::cityID = kCity;
            // Opened here too, since this plan cannot count on the one before it having run.
            UnlockEverything();
          },
          [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("asian_level_map", kCity, 7),
      HalfDressedExterior("asian_exterior", kCity),
      FullyDressedExterior("asian_exterior_max", kCity),
      ShortOfCoinsExterior("asian_exterior_short", kCity),
  };
}

// Runs as the program starts, which is why kCity is a compile-time constant: it has its value
// before any initialiser runs.
const bool added = AddStreetShots(kCity, AsianShots);

}  // namespace
}  // namespace playtest
