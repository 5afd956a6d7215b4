#pragma once
// The game started on an empty scene, talking to a live-operations service of
// its own (a sandbox server in a fresh folder, with a small analytics log), so
// that a test can break the service and read what reached it.

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "platform/log.h"
#include "platform/temp_folder.h"
#include "playtest/driver.h"
#include "sandbox/server.h"

namespace kalvette::testing {

class AnalyticsTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kAnalyticsLimit = 8192;

  void SetUp() override {
    auto started = sandbox::Server::Start({.dataDir = folder.Path(), .analyticsLogBytes = kAnalyticsLimit});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    playtest::DriverOptions options;
    options.firstScene = "Boot";
    options.server = server->BaseUrl();
    options.now = "2027-01-07T12:00:00";
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    AnalyticsManager::deviceLanguage = nullptr;
  }

  // Runs frames until the condition holds, for at most a few wall-clock seconds.
  bool Until(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // The bridge, once the service's resources have arrived or failed.
  SwrveManager& Live() {
    SwrveManager* live = SwrveManager::GetInstance();
    EXPECT_TRUE(live);
    EXPECT_TRUE(Until([&] { return live->Client().ResourceState() != LiveOpsClient::Resources::kWaiting; }));
    return *live;
  }

  // The queued records, without the account stamp.
  std::vector<nlohmann::json> Records() {
    std::vector<nlohmann::json> records;
    for (const std::string& text : Live().Client().Records()) {
      nlohmann::json record = nlohmann::json::parse(text);
      record.erase("user");
      records.push_back(std::move(record));
    }
    return records;
  }

  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  playtest::Driver driver;
};

}  // namespace kalvette::testing
