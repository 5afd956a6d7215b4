// The script's steps as a tester writes them: `pref` shows a value as the game
// reads it, and `wait` lets a request that takes real time land.

#include <gtest/gtest.h>

#include <sstream>

#include "app/runtime.h"
#include "level/game_manager.h"
#include "playtest/script.h"
#include "sandbox/sandbox.h"
#include "save/cloud_data_manager.h"
#include "startup/road_fixture.h"

namespace kalvette::testing {
namespace {

class ScriptSteps : public Road {
 protected:
  std::string Run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(playtest::RunScript(driver, in, out, &error)) << error;
    return out.str();
  }
};

TEST_F(ScriptSteps, PrefShowsAScrambledWalletAsTheGameReadsIt) {
  Start({.offline = true});
  AcceptAndSignIn();
  ASSERT_TRUE(OnCityMap());
  GameManager::SetTC(4321);
  EXPECT_EQ(Run("pref TC\n"), "TC = 4321\n");
  Run("pref TC 99\n");
  EXPECT_EQ(GameManager::TC(), 99);
}

TEST_F(ScriptSteps, AWaitAfterTheLoginOutlastsASlowSaveDownload) {
  Start();
  AcceptAndSignIn();
  ASSERT_TRUE(Until("GuestLogin", 20));
  Runtime::LocalSandbox()->GetServer().Faults().Set("/api/account/get", {.delayMs = 1'500});
  Run("tap GuestLogin\nwait 1\n");
  EXPECT_TRUE(CloudDataManager::downloadSettled);
}

}  // namespace
}  // namespace kalvette::testing
