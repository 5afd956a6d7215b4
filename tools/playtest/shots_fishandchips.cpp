// Pictures of the chippy: an early level with a cod plate under way, a busy
// one with every row bought, the level map and the exterior.

#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace playtest {

namespace {

using kalvette::FishAndChipsKitchenManager;
// The level entry, upgrade levels, map, exterior and registration all take this index, so they
// stay on one street.
constexpr int kCity = kalvette::fishandchips::kCity;

// A level of the street entered, the goal panel gone and these customers let in.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  // EnterLevel is not given the number, so it has to be in the global before the call.
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  // The rows replace the level's own once it has been entered. maxCustomer must follow their
  // count: kBusy makes it 4, kEarly 3.
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  // The kitchen manager is part of the test because Fry and the plans dereference it unchecked
  // after a true result.
  if (level && level->node().ActiveInHierarchy() && FishAndChipsKitchenManager::instance()) return true;
  if (error) *error = "the fish-and-chips street level did not start";
  return false;
}

// The pause gives the game time to act on one tap before the next looks for what it produced, such
// as a battered cod after a tap on the tray.
bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// Dips a cod and puts it in the first free pan.
bool Fry(Driver& d, std::string* error) {
  // Call this only after Playing has succeeded, since the manager is not checked. The second tap
  // takes the battered cod numbered 0, and is skipped if the tray tap fails.
  FishAndChipsKitchenManager& k = *FishAndChipsKitchenManager::instance();
  return Tap(d, k.CodTray(), error) && Tap(d, std::string(kalvette::fishandchips::kBattered) + " 0", error);
}

// The kitchen upgrade screen with every item of the street open, on its
// appliances' tab or its ingredients' tab.
bool OnUpgrades(Driver& d, int tab, std::string* error) {
  // The menu scene gets two frames and half a second to come up, because MenuSystem::instance() is
  // used below without a null check.
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  d.Wait(0.5);
  UpgradesAt(kCity, 1);
  kalvette::Global::cityID = kCity;
  kalvette::GameManager::SetTC(2500);
  kalvette::GameManager::SetTG(12);
  // The list holds addresses because an initialiser list would otherwise copy the stored values,
  // and Set would then act on the copies.
  for (const auto* flag :
       {&kalvette::Global::FishAndChipsCrumpetUnlock, &kalvette::Global::FishAndChipsCherryTratUnlock,
        &kalvette::Global::FishAndChipsMustardUnlock, &kalvette::Global::FishAndChipsMushyBeansUnlock,
        &kalvette::Global::FishAndChipsHandCutChipsUnlock})
    flag->Set(1);
  kalvette::Global::FishAndChipsCherryTratCount.Set(0);  // the tart's card offers its refill
  // The three updates come after the levels and flags are written and before the menu state opens,
  // so the screen is built from the new values.
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  kalvette::MenuSystem::instance()->changeState(kalvette::StateID::UpgradeMenuState, true);
  d.Wait(0.5);
  // Tab 0 needs no tap, as it is the one showing when the screen opens; only tab 1 is tapped.
  if (tab == 1 && !d.Tap("UpgradeTab1", error)) return false;
  d.Wait(0.6);
  return true;
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "531"}, {"1", "2", "90", "0", "532|548"}, {"2", "1", "90", "1", "531"}};
// The second field is the number of ids in the last: "541|547|548" goes with "3".
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "546|548"},
                                                             {"1", "1", "90", "0", "547"},
                                                             {"2", "2", "90", "1", "536|549"},
                                                             {"3", "3", "90", "1", "541|547|548"}};

// A play plan returns true once the scene is ready for its picture, and false as soon as a tap or
// drag fails.
std::vector<ShotPlan> FishAndChipsShots() {
  return {
      {"fishandchips_level_play_0",
       [](Driver& d, std::string* error) {
         if (!Playing(d, 2, kEarly, error)) return false;
         FishAndChipsKitchenManager& k = *FishAndChipsKitchenManager::instance();
         // The cod goes in first, so it cooks while the plates are set out and the ketchup is
         // poured.
         if (!Fry(d, error) || !Tap(d, k.PlateStack(), error) || !Tap(d, k.PlateStack(), error)) return false;
         // The sauce goes on plate 1 and the cod later on plate 0, so the picture shows one plate
         // of each.
         if (!DragOnto(d, k.Pot("Ketchup_", kalvette::fishandchips::kKetchup), "FishPlate 1", error)) return false;
         d.Wait(9);
         if (!DragOnto(d, kalvette::fishandchips::kCooked, "FishPlate 0", error)) return false;
         d.Wait(1);
         return true;
       }},
      {"fishandchips_level_play_max",
       [](Driver& d, std::string* error) {
         // Levels, unlocks and the tart's stock of 8 are all in place before Playing enters the
         // level.
         UpgradesAt(kCity, 3);
         for (const auto* flag :
              {&kalvette::Global::FishAndChipsCrumpetUnlock, &kalvette::Global::FishAndChipsCherryTratUnlock,
               &kalvette::Global::FishAndChipsMustardUnlock, &kalvette::Global::FishAndChipsMushyBeansUnlock,
               &kalvette::Global::FishAndChipsHandCutChipsUnlock, &kalvette::Global::FishAndChipsFoodWarmerUnlock})
           flag->Set(1);
         kalvette::Global::FishAndChipsCherryTratCount.Set(8);
         if (!Playing(d, 34, kBusy, error)) return false;
         FishAndChipsKitchenManager& k = *FishAndChipsKitchenManager::instance();
         using namespace kalvette::fishandchips;
         // Three plates go out; plates 0 and 1 are filled below and plate 2 stays empty.
         for (int i = 0; i < 3; ++i) {
           if (!Tap(d, k.PlateStack(), error)) return false;
         }
         if (!DragOnto(d, k.Pot("MushyBeans_", kMushyBeans), "FishPlate 0", error) ||
             !DragOnto(d, k.Pot("Mustard_", kMustard), "FishPlate 0", error) ||
             !DragOnto(d, k.Pot("Ketchup_", kKetchup), "FishPlate 1", error))
           return false;
         // Fryer, crumpet pan and cod are all started before the single wait of 7 seconds, so they
         // cook side by side.
         if (!Tap(d, "DeepFryer", error) || !Tap(d, "Crumpetpan", error) || !Tap(d, k.CodTray(), error)) return false;
         for (int i = 0; i < 3; ++i) {
           // One tap on the cod tray serves all three turns: the battered cod are tapped by
           // number, 0 to 2, each into a pan.
           if (!Tap(d, std::string(kBattered) + " " + std::to_string(i), error)) return false;
         }
         d.Wait(7);
         // The cooked cod share one name, so each drag takes one still left in a pan. Plate 0 ends
         // with mushy beans, mustard and cod, plate 1 with ketchup, chips and cod, and the third
         // cod goes to storage.
         if (!DragOnto(d, "HandCutChips_0", "FishPlate 1", error) || !DragOnto(d, kCooked, "FishPlate 0", error) ||
             !DragOnto(d, kCooked, "FishPlate 1", error) || !DragOnto(d, kCooked, "Storage 0", error))
           return false;
         d.Wait(1);
         return true;
       }},
      {"fishandchips_upgrade_appliances", [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error); }},
      {"fishandchips_upgrade_ingredients", [](Driver& d, std::string* error) { return OnUpgrades(d, 1, error); }},
      StreetLevelMap("fishandchips_level_map", kCity, 7),
      HalfDressedExterior("fishandchips_exterior", kCity),
      FullyDressedExterior("fishandchips_exterior_max", kCity),
  };
}

// Registration happens while statics are initialised, after kEarly and kBusy above; the variable
// exists only to make that call.
const bool added = AddStreetShots(kCity, FishAndChipsShots);

}  // namespace

}  // namespace playtest
