// Pictures of the Tex-Mex street's kitchen: an early level and a busy one
// with every row bought.

#include <glm/glm.hpp>

#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_street.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "playtest/exterior_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/main_menu_links.h"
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

using kalvette::MaxiconKitchenManager;
constexpr int kCity = kalvette::TexMexStreet::kCity;

// Writes one level into every upgrade row of the street, for the three kinds, and saves it.
// StoredLevel hands back a pointer to the stored number, so the assignment changes the game's own
// value.
void UpgradesAt(int top) {
  kalvette::ConfigResponse::LoadBalanceDocument();
  using Kind = kalvette::KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
    // Rows are counted up from 0 until StoredLevel gives null, so the loop needs no row count and
    // takes in rows added later. With top at 3 each row found becomes 3.
    for (int row = 0; int* level = kalvette::UpgradeManager::StoredLevel(kind, kCity, row); ++row) *level = top;
  }
  // The save is needed because Playing calls LoadUpgradeLevel, which would otherwise bring back
  // the levels saved before.
  kalvette::UpgradeManager::SaveUpgradeLevel();
}
void TopUpgrades() { UpgradesAt(3); }

// Starts a level by setting the run's state directly and loading the street's scene, then swaps in
// the given customers. Upgrades and unlocks must be stored before the call. On true, the kitchen
// manager exists and may be dereferenced.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  // Comes first, so that the reset cannot undo the street, level number and play state set below.
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::ConfigResponse::LoadBalanceDocument();
  kalvette::Global::isGamePlayState = true;
  kalvette::Global::cityID = kCity;
  kalvette::Global::levelNumber = number;
  // The saved levels are read back before the three updates, which work from them; the other way
  // round the updates would use stale levels.
  kalvette::UpgradeManager::LoadUpgradeLevel();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  // The globals above are all set by now, since the scene's objects read their street and level as
  // they start. The two frames after it let the load take place before time is counted.
  platform::SceneManager::Load("City3");
  d.Frames(2);
  d.Wait(1.2);
  // Replaces the rows once the scene is up, and takes the count from the same list so that the two
  // agree.
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  if (level && level->node().ActiveInHierarchy() && MaxiconKitchenManager::instance()) return true;
  if (error) *error = "the Tex-Mex level did not start";
  return false;
}

// The pause keeps one tap's effect apart from the next, which matters where the same node is
// tapped twice in a row, as with the plate stack.
bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "39"}, {"1", "2", "90", "0", "40|63"}, {"2", "1", "90", "1", "41"}};
// The second column is the number of ids in the order: "39|50|63" is 3. The counter asks for 8
// items in all, and 63 is in three of the four orders.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "46|63"},
                                                             {"1", "1", "90", "0", "52"},
                                                             {"2", "2", "90", "1", "61|63"},
                                                             {"3", "3", "90", "1", "39|50|63"}};

// The kitchen upgrade screen of a player well into the street.
bool OnUpgrades(Driver& d, std::string* error) {
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  d.Wait(0.5);
  // Changes screen only if the scene opened on another one, so the main menu is not entered a
  // second time.
  if (kalvette::TitleLinks::CurrentScreen() != kalvette::StateID::MainMenuState) {
    kalvette::TitleLinks::ChangeScreen(kalvette::StateID::MainMenuState);
  }
  d.Wait(0.5);
  kalvette::ConfigResponse::LoadBalanceDocument();
  kalvette::Global::cityID = kCity;
  // Fixed figures, set before the purchases, so the screen does not depend on what an earlier
  // picture left behind.
  kalvette::GameManager::SetTC(1500);
  kalvette::GameManager::SetTG(12);
  kalvette::Global::ChickenSteakUnlocked.Set(1);
  kalvette::Global::ChurrosUnlocked.Set(1);
  using Kind = kalvette::Global::KitchenUpgradeKind;
  // Bought through the game's own purchase call, unlike UpgradesAt, which writes levels directly.
  // Two single rows are bought, so the cards are not all at the same level.
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kAppliance, kCity, 1);
  kalvette::UpgradeManager::BuyKitchenUpgrade(Kind::kIngredient, kCity, 0);
  kalvette::MenuSystem* menu = kalvette::MenuSystem::instance();
  // The menu lives in the scene loaded above, so it is checked before use and a missing one is
  // reported as an error.
  if (!menu) {
    if (error) *error = "the menu scene has no screens";
    return false;
  }
  menu->changeState(kalvette::StateID::UpgradeMenuState, true);
  d.Wait(1.1);
  return true;
}

std::vector<ShotPlan> TexMexShots() {
  return {
      {"texmex_upgrade_appliances", OnUpgrades},
      {"texmex_level_play_0",
       [](Driver& d, std::string* error) {
         if (!Playing(d, 3, kEarly, error)) return false;
         MaxiconKitchenManager& k = *MaxiconKitchenManager::instance();
         // The plates are set out before anything is dragged, because Plate0 has to be there as a
         // target. The main goes on last and cooks during the wait.
         if (!Tap(d, k.PlateStack(), error) || !Tap(d, k.PlateStack(), error) || !Tap(d, k.RawTray(0), error))
           return false;
         d.Wait(8);
         // Once the quesadilla has left, the same tray is tapped again. That second one has had
         // about 2.3 seconds when the picture is taken, so it shows food still cooking beside a
         // filled plate.
         if (!DragOnto(d, "Quesadilla", "Plate0", error) || !DragOnto(d, k.SideTray(0), "Plate0", error) ||
             !Tap(d, k.RawTray(0), error))
           return false;
         d.Wait(2);
         return true;
       }},
      {"texmex_level_play_max",
       [](Driver& d, std::string* error) {
         // Must come before Playing, which loads the saved levels as it starts the kitchen.
         TopUpgrades();
         kalvette::Global::ChurrosUnlocked.Set(1);
         kalvette::Global::ChurrosCount.Set(8);
         if (!Playing(d, 30, kBusy, error)) return false;
         MaxiconKitchenManager& k = *MaxiconKitchenManager::instance();
         for (int i = 0; i < 4; ++i) {
           if (!Tap(d, k.PlateStack(), error)) return false;
         }
         // Two of the first main, two of the second and one of the third, five in all. The spare
         // quesadilla is the one put in the warmer below.
         for (int main : {0, 1, 2, 0, 1}) {
           if (!Tap(d, k.RawTray(main), error)) return false;
         }
         if (!Tap(d, "Appetizer_Raw", error)) return false;
         d.Wait(8);
         // The second quesadilla waits in the warmer, before it burns.
         if (!DragOnto(d, "Quesadilla", "Plate0", error) || !DragOnto(d, "Quesadilla", "Storage0", error) ||
             !DragOnto(d, "ChickenSteak", "Plate1", error) || !DragOnto(d, "Chimichanga", "Plate2", error) ||
             !DragOnto(d, k.SideTray(0), "Plate0", error) || !DragOnto(d, k.SideTray(1), "Plate0", error) ||
             !DragOnto(d, k.SideTray(2), "Plate0", error) || !DragOnto(d, k.SideTray(2), "Plate1", error) ||
             !DragOnto(d, k.SideTray(1), "Plate2", error))
           return false;
         // Fills places freed by the food just served. These two have had about 2.1 and 1.8
         // seconds at the picture, so they show as freshly started.
         for (int main : {0, 2}) {
           if (!Tap(d, k.RawTray(main), error)) return false;
         }
         d.Wait(1.5);
         return true;
       }},
      // The same busy counter with nothing bought, beside the one above.
      {"texmex_level_busy_none",
       [](Driver& d, std::string* error) {
         // Levels are saved, so an earlier picture may have left them at 3; zero is written over
         // them. The level number and customers match the busy picture above, to make the two
         // comparable.
         UpgradesAt(0);
         if (!Playing(d, 30, kBusy, error)) return false;
         d.Wait(6);
         return true;
       }},
      {"texmex_level_play_cooker",
       [](Driver& d, std::string* error) {
         // The owned cooker in place of the griddle, its three mains out at the pick-up places.
         kalvette::Global::isAutoCookerEnabledForMaxicon.Set(true);
         // The result is kept so that the setting can be switched off before the failure check.
         // Returning first would leave the cooker on for the pictures that follow. The kitchen has
         // already started with it by then.
         const bool playing = Playing(d, 16, kEarly, error);
         kalvette::Global::isAutoCookerEnabledForMaxicon.Set(false);
         if (!playing) return false;
         d.Wait(6);
         return true;
       }},
      StreetLevelMap("texmex_level_map", kCity, 7),
      HalfDressedExterior("texmex_exterior", kCity),
      FullyDressedExterior("texmex_exterior_max", kCity),
  };
}

// Its initialiser registers the street during static initialisation; the value only gives that
// call a place to run.
const bool added = AddStreetShots(kCity, TexMexShots);

}  // namespace
}  // namespace playtest
