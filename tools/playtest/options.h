#pragma once
// The playtest command line.

#include <optional>
#include <string>

#include "playtest/campaign.h"
#include "playtest/driver.h"
#include "playtest/events.h"
#include "playtest/levels.h"
#include "playtest/shots.h"

namespace playtest {

struct Command {
  std::string name;  // script, shots, monkey, levels, crash, campaign, events, streets
  std::string argument;
  int frames = 3600;
  int street = -1;    // monkey: play this street's levels
  int harmEvery = 0;  // crash: every Nth kill also damages the store
  LevelsOptions levels;
  CampaignOptions campaign;
  EventsOptions events;
  std::string only;  // shots: only the pictures whose name starts with this
  ShotPart part;     // shots: one share of them
  bool ci = false;   // streets: CI's levels runs of them instead
  DriverOptions driver;
};

std::optional<Command> ParseCommand(int argc, char** argv, int& exitCode);

}  // namespace playtest
