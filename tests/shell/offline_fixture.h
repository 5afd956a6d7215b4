#pragma once
// A game started offline on the boot scene at a fixed date, for tests that open
// levels straight away; it fails on any error the game logged.

#include <gtest/gtest.h>

#include "platform/log.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {

class OfflineGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProcess();
    StartAt({1280, 720});
  }
  // A fresh run on a screen of this size; a test that wants another screen shape starts over with it.
  void StartAt(glm::ivec2 size) {
    driver.Stop();
    ResetRun();
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.now = "2027-01-07T12:00:00";
    options.offline = true;
    options.size = size;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  playtest::Driver driver;
};

}  // namespace kalvette::testing
