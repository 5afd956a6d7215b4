#pragma once
// Level files served from a folder of the test's own, a fresh account store,
// and every run-time mode switch back to plain city play.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "events/seasonal_event_manager.h"
#include "map/city_selection_state.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/state_fixture.h"

namespace kalvette::testing {

class LevelFileTest : public StateTest {
 protected:
  LevelFileTest() {
    // Only the test's own files: the game's shipped ones stay out of sight.
    platform::Resources::SetRoot(shipped.Path());
    platform::Resources::SetOverride(shipped.Path());
    std::filesystem::create_directories(shipped / "levels");
    ResetModes();
    platform::ResetLogErrors();
    platform::SetLogPrintLevel(platform::LogLevel::kError);
  }
  ~LevelFileTest() override {
    EXPECT_EQ(platform::LogErrorCount(), expectedErrors) << platform::LastLogError();
    platform::SetLogPrintLevel(platform::LogLevel::kInfo);
    platform::ResetLogErrors();
    platform::Resources::SetOverride({});
    platform::Resources::SetRoot(shippedRoot);
    ResetModes();
  }

  static void ResetModes() {
    Global::cityID = 0;
    Global::levelNumber = 1;
    Global::challangeLevelNumber = 1;
    Global::seasonalEventLevelNo = 1;
    Global::isSuperChefGameMode = false;
    Global::isQuilloEventGameMode = false;
    Global::isNewLevelData = false;
    Global::isChallengeEnabled = {};
    Global::isChallangeUnlocked = {};
    Global::isChallangeCompleted = {};
    Global::levelGamedata.clear();
    Global::levelDataFromServer.clear();
    Global::levelDataForSuperChef.clear();
    SeasonalEventManager::isSeasonalEventRunning = false;
    SeasonalEventManager::IsSeasonalEventClicked = 0;
    CitySelectionState::isPlayButtonClicked = false;
    LevelData::levelTarget = {95, 1, 1};
  }

  // A one-customer record whose target tells which record was read.
  static nlohmann::json Record(int target) {
    return {{"ReferenceLevel", target}, {"SIZE", 1}, {"TARGET", target}, {"TIME", 60}, {"C1", "0,1,50,2,0"}};
  }
  static nlohmann::json Member(int target) { return nlohmann::json::array({Record(target)}); }

  void Ship(const std::string& file, const nlohmann::json& document) {
    ASSERT_TRUE(platform::WriteFileAtomic(shipped / "levels" / (file + ".json"), document.dump()));
  }

  const std::filesystem::path shippedRoot = platform::Resources::Root();
  platform::testing::TempFolder shipped;
  int expectedErrors = 0;
};

}  // namespace kalvette::testing
