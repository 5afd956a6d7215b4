#pragma once
// `playtest levels`: the bot plays every level of the streets it can play with each
// upgrade profile, one game per process (the game keeps its state in statics)
// and several processes at once, and prints one JSON line a run:
//   {"street":0,"mode":"city","level":5,"upgrades":"max","coins":123,"stars":3}

#include <ostream>
#include <string>
#include <vector>

#include "playtest/driver.h"
#include "playtest/level_open.h"

namespace playtest {

struct LevelsOptions {
  std::vector<int> streets;        // empty: every street the tools play (see street_play.h)
  std::string mode = "all";        // city, challenge, seasonal, celebrity, chef-challenge or all
  std::vector<int> levels;         // empty: all of them
  std::vector<Upgrades> upgrades;  // empty: none, expected and max
  int jobs = 3;
  bool idle = false;   // no touches at all: what doing nothing earns
  bool check = false;  // also fail when the runs miss the street's goals (see Misses)
};

struct LevelRun {
  LevelChoice choice;
  bool idle = false;
};

// The runs the options ask for, in the order their lines are printed.
std::vector<LevelRun> PlanRuns(const LevelsOptions& options);

// One run in this process: opens the level, plays it, gives its line.
// False (and a line with an "error" member) when the run could not be played.
bool PlayRun(const LevelRun& run, const DriverOptions& driver, std::string* line);

// What a run's line reports of the level.
struct RunTally {
  int coins = 0;
  int stars = 0;
  int xp = 0;
  int served = 0;  // customers who left with their order
  int lost = 0;    // customers who walked out
};

// The line of a run.
std::string RunLine(const LevelRun& run, const RunTally& tally, const std::string& error);

// What the printed lines miss of the goals a street is tuned to: a star with
// the expected upgrades, three with all of them (a challenge's one), none for doing nothing, and
// from level 15 on three stars in fewer than half the runs with none bought.
std::vector<std::string> Misses(const std::vector<std::string>& lines);

// Every run, each in a process of its own; false when any run failed (or,
// with `check`, when the goals are missed).
bool RunLevels(const LevelsOptions& options, const DriverOptions& driver, std::ostream& out);

}  // namespace playtest
