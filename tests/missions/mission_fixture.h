#pragma once
// A fresh device with a small balance document of missions: the street lists
// the test asks for, each row with a target, its experience and its coins.

#include <nlohmann/json.hpp>

#include <string>

#include "missions/new_mission_manager.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/state_fixture.h"

namespace kalvette::testing {

class MissionTest : public StateTest {
 protected:
  MissionTest() { Clean(); }
  ~MissionTest() override { Clean(); }

  static void Clean() {
    NewMissionManager::_newMissionLIst.clear();
    Global::cityID = 0;
    Global::isGamePlayState = false;
    Global::isCheatEnabled = false;
  }

  // `rows` missions under `key`, mission n with target 10 * n.
  static void AddList(nlohmann::json& document, const std::string& key, int rows) {
    nlohmann::json list = nlohmann::json::array();
    for (int n = 1; n <= rows; ++n)
      list.push_back({{"mission_number", n},
                      {"mission_title", key + " " + std::to_string(n)},
                      {"mission_value", 10 * n},
                      {"mission_description", "row " + std::to_string(n)},
                      {"mission_xp", n},
                      {"mission_coins", 100 * n}});
    document[key] = list;
  }

  static NewMissionManager::MissionUI& At(int city, int index) { return *NewMissionManager::Find(city, index); }
};

}  // namespace kalvette::testing
