#pragma once
// A small balance document with the upgrade sections of three streets (the
// pasta street, the barbecue street and the tapas street), a fresh store and
// clock, and a world for the install watcher.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/runtime.h"
#include "kitchen/ingredients.h"
#include "kitchen/street.h"
#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "save/cloud_data_manager.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_session.h"
#include "state/stored_upgrades.h"
#include "state/vx_data.h"

namespace kalvette_test {

using nlohmann::json;

inline json Ingredient(std::string name, int id, std::string price) {
  return {{"ingredient_name", name},         {"ingredient_id", std::to_string(id)},
          {"ingredient_maxupgradelevel", 3}, {"ingredient_unlocklevel", "1"},
          {"ingredient_price", price},       {"ingredient_coincost", "0,100,200,300"},
          {"ingredient_gemcost", "0,0,1,2"}, {"ingredient_xpreward", "0,5,10,15"},
          {"ingredient_xpearned", "4"}};
}

inline json Product(int id, std::string price) {
  return {{"product_name", "Dish" + std::to_string(id)},
          {"product_id", id},
          {"product_maxupgradelevel", "3"},
          {"product_unlocklevel", "1"},
          {"product_price", price},
          {"product_coincost", "0,50,60,70"},
          {"product_gemcost", "0,1,1,1"},
          {"product_xpreward", "0,1,2,3"}};
}

inline json Appliance(std::string times) {
  return {{"appliance_name", "Pan"},
          {"appliance_id", "0"},
          {"appliance_maxupgradelevel", 3},
          {"appliance_unlocklevel", "1"},
          {"appliance_coincost", "0,10,20,30"},
          {"appliance_gemcost", "0,0,0,1"},
          {"appliance_xpreward", "0,1,1,1"},
          {"capacity", "2,3,3,4"},
          {"preparation_time", times}};
}

// An exterior item whose next levels install in 30, 60 and 1560 (26 hours) minutes.
inline json Exterior(int id, std::string coins = "0,500,900,1500") {
  return {{"exterior_name", "Awning"},         {"exterior_id", id},
          {"exterior_MaxUpgradeLevel", "3"},   {"exterior_coincost", coins},
          {"exterior_gemcost", "0,1,2,3"},     {"exterior_xpreward", "0,10,20,30"},
          {"extra_customers", "0,1,1,2"},      {"exterior_waittime", "0, 1.5, 2.5, 4"},
          {"exterior_tiptime", "0,0.5,1,1.5"}, {"exterior_tipamount", "0,2,4,6"},
          {"install_time", "0,30,60,1560"},    {"speed_boost", "0,5,8,12"}};
}

inline json Document() {
  return {
      {"Ingredient_ID", {Ingredient("Pasta", 1, "5, 6 ,7,8"), Ingredient("Sauce", 2, "1,2,3,4")}},
      {"Product_ID", {Product(0, "10,12,14,16"), Product(8, "3,4,5,6")}},
      {"Appliance_ID", {Appliance("6,5,4,3")}},
      {"ExteriorUpgrades", {Exterior(0), Exterior(1)}},
      {"BBQ_Appliance_ID", {Appliance("9,8,7,6"), Appliance("9,8,7,6"), Appliance("9,8,7,6"), Appliance("9,8,7,6")}},
      {"TapasStreet_ExteriorUpgrades", {Exterior(0)}},
      {"PlayerXP",
       {{{"player_initial_target", "100"},
         {"variable", 2},
         {"target", "100, 250,500"},
         {"xp_coinreward", "10,20,30"},
         {"xp_gemreward", "1,2,3"}}}},
      {"Daily reward", json::array()},
  };
}

// Each test starts as a fresh install of the game would: no tables, no curve,
// nothing stored, the clock at a fixed local time.
class UpgradeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    kalvette::RegisterStreets();
    platform::Services::SetDataFolder(folder.Path());
    OpenStore();
    platform::Services::SetClock(clock);
    kalvette::VX_Data::UseAnonymousAccount();
    ForgetCatalogue();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // A purchase queues a save of the account; it is written before its folder goes.
    kalvette::CloudDataManager::FlushLocalCopy();
    ForgetCatalogue();
    kalvette::VX_Data::UseAnonymousAccount();
    platform::Services::Reset();
    kalvette::Street::RemoveAll();
    kalvette::Global::ForgetUpgradeKeyForms();
  }
  static void ForgetCatalogue() {
    using kalvette::UpgradeManager;
    UpgradeManager::ingredientUpgardePerCity.clear();
    UpgradeManager::productUpgradePerCity.clear();
    UpgradeManager::applianceUpgradePerCity.clear();
    UpgradeManager::exteriorUpgradePerCity.clear();
    UpgradeManager::playerXP.reset();
    UpgradeManager::ingredientUpgradeLevel = {};
    UpgradeManager::productUpgradeLevel = {};
    UpgradeManager::applianceUpgradeLevel = {};
    UpgradeManager::newCitiesIngredientUpgradeLevel = {};
    UpgradeManager::newCitiesProductUpgradeLevel = {};
    UpgradeManager::newCitiesApplianceUpgradeLevel = {};
    kalvette::Ingredients::IngredientXP = {};
    kalvette::Global::cityID = 0;
    kalvette::Global::citiesUnlocked = {};
  }
  // Closes the store and opens it again, as the next run of the game would.
  void Restart() {
    platform::Services::SetPrefs(nullptr);
    OpenStore();
  }
  void OpenStore() { platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db")); }
  static void Parse(const json& document = Document()) { kalvette::UpgradeManager::ParseUpgradeData(document.dump()); }
  // A scene holding the install watcher, as the menu and street scenes do.
  kalvette::UpgradeManager& LoadWatcherScene() {
    kalvette::UpgradeManager* watcher = nullptr;
    LoadScene("Street", [&](platform::Scene& scene) {
      watcher = &scene.CreateNode("UpgradeManager").AddComponent<kalvette::UpgradeManager>();
    });
    return *watcher;
  }
  // Runs whole seconds of game time.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  platform::testing::TempFolder folder;
  std::shared_ptr<platform::FixedClock> clock = std::make_shared<platform::FixedClock>(
      platform::DateTime::Utc(2027, 1, 7, 12, 0, 0), platform::TimeSpan(0, 2, 0, 0));
};

}  // namespace kalvette_test
