#pragma once
// A fresh device for the bonus features: an empty store, the game clock's
// raw reading set by the test, and a node to carry the feature under test.
// Restart() closes and reopens the store as a new run of the game does.

#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "level/game_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/connectivity.h"
#include "startup/session_handler.h"

namespace kalvette::testing {

class BonusTest : public StateTest {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    std::filesystem::create_directories(VX_Data::GetMyPath());  // where the save file goes
    gameClock = &SessionHandler::Ensure();
  }
  void TearDown() override {
    Frames(1);  // a save asked for is built at the end of the frame
    CloudDataManager::FlushLocalCopy();
    EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
    SessionHandler::ResetRunStatics();
    platform::World::Reset();
  }

  // The game clock's raw reading.
  void At(platform::DateTime when) { gameClock->currentTimeFromServer = when; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::World::Get().Step();
  }
  // Steps frames until `done` holds, at most `bound` of them; true when it held.
  template <typename F>
  bool FramesUntil(F done, int bound = 60 * 60) {
    for (int i = 0; i < bound && !done(); ++i) platform::World::Get().Step();
    return done();
  }
  // A new run: the store committed and read again, the scene's objects gone.
  void NewRun() {
    const platform::DateTime now = gameClock->currentTimeFromServer;
    CloudDataManager::FlushLocalCopy();
    platform::World::Reset();
    Restart();
    gameClock = &SessionHandler::Ensure();
    At(now);
  }

  SessionHandler* gameClock = nullptr;
};

}  // namespace kalvette::testing
