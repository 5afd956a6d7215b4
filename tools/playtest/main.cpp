// playtest: the real game, headless, driven by touches.

#include <fstream>
#include <iostream>

#include "playtest/campaign.h"
#include "playtest/crash.h"
#include "playtest/events.h"
#include "playtest/levels.h"
#include "playtest/monkey.h"
#include "playtest/options.h"
#include "playtest/script.h"
#include "playtest/shots.h"
#include "playtest/street_play.h"

// Picks the command by name. Those that take the driver's options, or need no game at all, return
// before a Driver is made here; `levels` depends on this, since each of its forked children starts
// its own game. Exit codes are 0 for success, 1 for a failed run and 2 for an unreadable script,
// while a parse that yields no command sets its own.
int main(int argc, char** argv) {
  int exitCode = 0;
  auto command = playtest::ParseCommand(argc, argv, exitCode);
  if (!command) return exitCode;

  if (command->name == "crash") {
    return playtest::RunCrashRounds(command->driver, command->frames, command->driver.seed.value_or(1), std::cout,
                                    command->harmEvery, command->campaign.verbose);
  }
  if (command->name == "campaign") {
    return playtest::RunCampaign(command->driver, command->campaign, std::cout) ? 0 : 1;
  }
  if (command->name == "events") {
    return playtest::RunEvents(command->events, command->driver, std::cout) ? 0 : 1;
  }
  if (command->name == "levels") {
    return playtest::RunLevels(command->levels, command->driver, std::cout) ? 0 : 1;
  }
  if (command->name == "streets") {
    if (command->ci) {
      for (const std::string& line : playtest::CiLevelsLines()) std::cout << line << "\n";
    } else {
      for (int street : playtest::PlayableStreets()) std::cout << street << "\n";
    }
    return 0;
  }
  if (command->name == "shots") {
    return playtest::TakeShots(command->driver, command->argument, std::cout, command->only, command->part) ? 0 : 1;
  }
  // From here on one game in this process serves the command, and a failed start ends it with 1.
  playtest::Driver driver;
  std::string error;
  if (!driver.Start(command->driver, &error)) {
    std::cerr << "playtest: " << error << "\n";
    return 1;
  }
  bool ok = false;
  if (command->name == "script") {
    // Declared outside the branch because `in` may point to it until RunScript returns. The
    // argument "-" leaves `in` on standard input.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (command->argument != "-") {
      file.open(command->argument);
      if (!file) {
        std::cerr << "playtest: cannot read " << command->argument << "\n";
        return 2;
      }
      in = &file;
    }
    ok = playtest::RunScript(driver, *in, std::cout, &error);
    if (!ok) std::cerr << "playtest: " << error << "\n";
  } else {
    // Any name not matched above ends up here. Without a given seed it is 1, so repeated runs
    // start from the same one.
    ok = playtest::RunMonkey(driver, command->frames, command->driver.seed.value_or(1), std::cout, command->street);
  }
  // Logged errors fail the command even when the script or monkey itself succeeded.
  if (driver.Errors() > 0) {
    std::cerr << "playtest: the game logged " << driver.Errors() << " error(s)\n";
    ok = false;
  }
  return ok ? 0 : 1;
}
