#pragma once
// The start-up road driven through the player's door: launch, the consent,
// the channel login, up to the city map; and the waits for what shows on it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/runtime.h"
#include "platform/scene.h"
#include "playtest/driver.h"
#include "sandbox/sandbox.h"
#include "sandbox/welfare_book.h"
#include "shell/menu_fixture.h"
#include "startup/splash_curtain.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {

// Waits for the node in frames and in real time both: replies of the local
// server take real time. A node that never shows fails the test with the screen.
inline bool UntilShown(playtest::Driver& driver, const std::string& node, double realSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < until) {
    if (driver.Find(node)) return true;
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ADD_FAILURE() << "\"" << node << "\" did not appear; on screen:\n" << driver.Tree();
  return false;
}

// Taps the node once it shows.
inline void TapWhenShown(playtest::Driver& driver, const std::string& node, double realSeconds) {
  std::string error;
  ASSERT_TRUE(UntilShown(driver, node, realSeconds));
  ASSERT_TRUE(driver.Tap(node, &error)) << error;
}

class Road : public ::testing::Test {
 protected:
  void Start(const playtest::DriverOptions& options = {}) {
    kalvette::SplashCurtain::demoLevelReady = false;  // the demo's own road is the tutorial's test
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    // The partner's welfare activities are over but where a test is about them: the
    // day's sign-in would otherwise pay its coins and save as the map opens.
    sandbox::Sandbox* local = kalvette::Runtime::LocalSandbox();
    if (!welfareActivities && local && local->HasServer()) local->GetServer().Welfare().SetActivityEnd(1);
  }
  void TearDown() override {
    if (!errorsExpected) EXPECT_EQ(driver.Errors(), 0);
    driver.Stop();
    kalvette::testing::ResetRun();  // the title screen leaves run-wide values behind
    kalvette::SplashCurtain::demoLevelReady = true;
  }

  bool Until(const std::string& node, double realSeconds) { return UntilShown(driver, node, realSeconds); }
  void Tap(const std::string& node) { TapWhenShown(driver, node, 20); }
  // A first start: the consent, the channel login, the splash pictures.
  void AcceptAndSignIn() {
    Tap("TickBox");
    Tap("Agree");
    Tap("AllLoginBtn");
  }
  // The title hands the player on to the city map, which stays.
  bool OnCityMap(double realSeconds = 30) {
    if (!Until("CityMapScreen/MapView/Grid/City_1", realSeconds)) return false;
    driver.Wait(1.0);
    if (!Until("CityMapScreen/MapView/Grid/City_1", 0.1)) return false;
    return platform::SceneManager::ActiveScene()->name == "MainMenu" && kalvette::MainMenuState::instance();
  }

  playtest::Driver driver;
  bool errorsExpected = false;     // a test of a failing disk: its errors are logged
  bool welfareActivities = false;  // the partner's welfare activities run
};

}  // namespace kalvette::testing
