/*
 * Finds a picture plan by name, starts the caller's driver at the wanted size and language, and
 * lets the plan steer the game to its screen, returning a result that carries the error text.
 */
#pragma once
// A fresh game at a screen size, brought to the screen one of the picture plans shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "playtest/driver.h"
#include "playtest/shots.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {

inline ::testing::AssertionResult ReachShot(playtest::Driver& driver, std::string_view shot, glm::ivec2 size,
                                            std::string language = "") {
  const auto& plans = playtest::AllShots();
  const auto plan =
      std::find_if(plans.begin(), plans.end(), [shot](const playtest::ShotPlan& p) { return p.name == shot; });
  // An unknown name fails before the run is reset or the driver touched.
  if (plan == plans.end()) return ::testing::AssertionFailure() << "no picture plan " << shot;
  ResetRun();
  playtest::DriverOptions options;
  options.size = size;
  options.language = std::move(language);
  std::string error;
  // The plan runs only if the start succeeded.
  if (!driver.Start(options, &error) || !plan->reach(driver, &error))
    return ::testing::AssertionFailure() << shot << ": " << error;
  return ::testing::AssertionSuccess();
}

}  // namespace kalvette::testing
