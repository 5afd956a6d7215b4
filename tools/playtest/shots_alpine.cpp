/*
 * Builds the Alpine street's pictures and hands them to the shared table as the program starts.
 * Plans of a level set upgrade levels and unlock flags first and then load the kitchen scene,
 * since starting it reads that state; plans of a menu load the menu first, fill in the state and
 * only then switch to the wanted screen. From there the driver taps, drags and waits until the
 * screen shows what the picture is of. A step that fails ends its plan at once with false.
 */
#include "kitchen/kitchen.h"
#include "kitchens/alpine/alpine_rows.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "playtest/exterior_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::alpine::kCity;

// Puts every upgrade row of the street at one level. Each kind is walked from row 0 until
// StoredLevel gives null, so a kind with five rows gets five writes and no row count has to be
// kept here.
void SetLevels(int level) {
  kalvette::ConfigResponse::LoadBalanceDocument();
  using Kind = kalvette::KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
    for (int row = 0; int* stored = kalvette::UpgradeManager::StoredLevel(kind, kCity, row); ++row) *stored = level;
  }
  // Saved as well as set, because Playing calls LoadUpgradeLevel before its level starts.
  kalvette::UpgradeManager::SaveUpgradeLevel();
}

// Every item open, as on a late level.
void EverythingOpen() {
  for (const auto* flag :
       {&kalvette::Global::AlpineShorleUnlock, &kalvette::Global::AlpineFondueUnlock,
        &kalvette::Global::AlpineBlackForestCakeUnlocked, &kalvette::Global::AlpineMustardSauceUnlock,
        &kalvette::Global::AlpineSauerkrautUnlock, &kalvette::Global::AlpineRostiUnlock,
        &kalvette::Global::AlpineCheeseUnlock, &kalvette::Global::AlpineCurrySauceUnlock})
    flag->Set(1);
  // The cake has a stored count beside its unlock flag, so both are set.
  kalvette::Global::AlpineBlackForestCakeCount.Set(6);
}

// Starts level `number` with the given customers in place of the level's own. True only when a
// game manager exists and its node is active; `error` may be null.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::Global::isGamePlayState = true;
  kalvette::Global::cityID = kCity;
  kalvette::Global::levelNumber = number;
  // Load comes before the three updates, which bring the ingredient, product and appliance levels
  // into use, and all four come before the scene is loaded.
  kalvette::UpgradeManager::LoadUpgradeLevel();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  platform::SceneManager::Load("City13");
  d.Frames(2);
  d.Wait(1.2);
  // Replaced after the scene has run for 1.2 seconds, so that a list filled in while it loads does
  // not overwrite this one. The customer limit has to follow the new list: kBusy makes it 4.
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  if (level && level->node().ActiveInHierarchy()) return true;
  if (error) *error = "the Alpine level did not start";
  return false;
}

// Waits 0.3 seconds after a tap that worked, so that the kitchen can answer before the next step
// looks for its node.
bool Tap(Driver& d, const std::string& name, std::string* error) {
  if (!d.Tap(name, error)) return false;
  d.Wait(0.3);
  return true;
}

// Opens a menu screen for this street with all rows at level 0, every item open and a fixed purse.
// Only `tab` 1 taps a tab; 0 stays on the one the screen opens with. `starredLevels` of 0 leaves
// the stars as they are.
bool OnUpgrades(Driver& d, int tab, std::string* error, kalvette::StateID screen = kalvette::StateID::UpgradeMenuState,
                int starredLevels = 0) {
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  d.Wait(0.5);
  SetLevels(0);
  // Stars of all streets lie in one array, in blocks of equal length: with 40 levels to a street,
  // street 2 would start at 80. For 28 starred levels the loop fills first to first + 27.
  const auto first = static_cast<std::size_t>(kCity * kalvette::Global::totalLevelsPerCity[kCity]);
  for (std::size_t i = 0; i < static_cast<std::size_t>(starredLevels); ++i)
    kalvette::Global::starsAchievedPerLevel[first + i] = 2;
  kalvette::Global::cityID = kCity;
  kalvette::GameManager::SetTC(2500);
  kalvette::GameManager::SetTG(12);
  EverythingOpen();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  // Comes after the purse, flags and upgrade updates, so that the screen opens on the finished
  // state.
  kalvette::MenuSystem::instance()->changeState(screen, true);
  d.Wait(0.5);
  if (tab == 1 && !d.Tap("UpgradeTab1", error)) return false;
  d.Wait(0.6);
  return true;
}

// Customers all due at the start: id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "567"}, {"1", "2", "90", "0", "566|591"}, {"2", "1", "90", "1", "568"}};
// Two customers arrive at second 0 and two at second 1, with seven items between them. The item
// count in the second field matches the ids split by the bar in the last.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "575|591"},
                                                             {"1", "1", "90", "0", "556"},
                                                             {"2", "2", "90", "1", "586|590"},
                                                             {"3", "2", "90", "1", "573|554"}};

// The kitchen at `level` with everything open: pans, plates and sauces at work.
bool BusyKitchen(Driver& d, int level, std::string* error) {
  SetLevels(level);
  EverythingOpen();
  if (!Playing(d, 30, kBusy, error)) return false;
  // Item nodes carry their upgrade level in the name, so level 3 drags "PretzelBun_3" and level 0
  // "PretzelBun_0". A fixed suffix would be found at one level only.
  const std::string l = std::to_string(level);
  for (int i = 0; i < 3; ++i) {
    if (!Tap(d, "PlateChunk", error)) return false;
  }
  if (!Tap(d, "Potato Oven", error)) return false;
  if (!DragOnto(d, "PretzelBun_" + l, "Plate 0", error) || !DragOnto(d, "PretzelBun_" + l, "Plate 1", error))
    return false;
  if (!DragOnto(d, "Ketchup_" + l, "Plate 1", error) || !DragOnto(d, "Sauerkraut_" + l, "Plate 0", error)) return false;
  if (!Tap(d, "Switch_1", error)) return false;
  // The raw bratwurst appears some time after the switch is tapped, so it is waited for before it
  // is tapped. The switch is then tapped again for the second one.
  if (!d.Until("SausageRaw_1", 10, error) || !Tap(d, "SausageRaw_1", error)) return false;
  if (!Tap(d, "Switch_1", error) || !Tap(d, "RostiTray_" + l, error)) return false;
  // Until the first bratwurst is done, not so long that it burns.
  if (!d.Until("Sausage_Cooked", 10, error)) return false;
  if (!DragOnto(d, "Sausage_Cooked", "Plate 0", error)) return false;
  // The second bratwurst waits on the maker's front for a pan.
  if (!d.Until("SausageRaw_1", 10, error)) return false;
  // The rosti waiting in its pan takes its cheese.
  if (!d.Until("Rosti_Cooked", 10, error) || !DragOnto(d, "Emmental cheese_" + l, "Rosti_Cooked", error)) return false;
  // The sauces go on last: plate 0 then holds bun, sauerkraut, bratwurst and mustard, plate 1 a
  // bun with ketchup and curry sauce, and the third plate stays empty.
  if (!DragOnto(d, "Mustard_" + l, "Plate 0", error) || !DragOnto(d, "Curry sauce_" + l, "Plate 1", error))
    return false;
  d.Wait(1);
  return true;
}

std::vector<ShotPlan> AlpineShots() {
  return {
      {"alpine_upgrade_appliances", [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error); }},
      {"alpine_upgrade_ingredients", [](Driver& d, std::string* error) { return OnUpgrades(d, 1, error); }},
      // The first 28 levels starred open the automatic cooker's offer.
      {"alpine_upgrade_cooker",
       [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error, kalvette::StateID::UpgradeMenuState, 28); }},
      {"alpine_exterior",
       [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error, kalvette::StateID::ExteriorUpgradeState); }},
      {"alpine_level_play_0",
       [](Driver& d, std::string* error) {
         // Level 0 has to be stored before Playing loads it, and it is what makes the "_0" in the
         // bun's name below right.
         SetLevels(0);
         if (!Playing(d, 3, kEarly, error)) return false;
         if (!Tap(d, "Switch_1", error) || !Tap(d, "PlateChunk", error)) return false;
         if (!DragOnto(d, "PretzelBun_0", "Plate 0", error)) return false;
         d.Wait(6);
         return true;
       }},
      {"alpine_level_busy_none", [](Driver& d, std::string* error) { return BusyKitchen(d, 0, error); }},
      // The first bratwurst's lesson opens as its customer orders.
      {"alpine_lesson_first",
       [](Driver& d, std::string* error) {
         SetLevels(0);
         // Cleared before the level starts, so that the lesson counts as not yet seen. Playing
         // does not touch this flag.
         kalvette::Global::TeachBratwurstDone.Set(false);
         if (!Playing(d, 1, {{"0", "1", "90", "0", "567"}}, error)) return false;
         d.Wait(3);
         return true;
       }},
      {"alpine_level_play_max", [](Driver& d, std::string* error) { return BusyKitchen(d, 3, error); }},
      StreetLevelMap("alpine_level_map", kCity, 9),
      FullyDressedExterior("alpine_exterior_max", kCity),
  };
}

// The value is of no use; initialising it is what runs the call before main. Only the function's
// address is handed over here.
const bool added = AddStreetShots(kCity, AlpineShots);

}  // namespace
}  // namespace playtest
