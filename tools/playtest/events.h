#pragma once
// `playtest events`: every timed event through two editions of the local
// server's calendar, with one returning player per event. The game is started
// before the edition's window (its launcher must not show), inside it (the
// launcher shows; the player enters by touches and plays the event until every
// milestone has paid) and after it (the launcher is gone and nothing more is
// paid), then the same for the next edition with the same profile. Each start
// is a process of its own; one JSON line a start:
//   {"event":"star collection","edition":1,"moment":"inside","now":"2026-03-01T01:00:00",
//    "launcher":true,"milestones":3,"of":3,...,"ok":true}

#include <ostream>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

struct EventsOptions {
  std::vector<std::string> events;  // by name; empty: all four
  int editions = 2;
  int maxLevels = 80;  // levels played inside one window before the event counts as stuck
  int jobs = 2;        // events played at once, each in its own processes
  bool verbose = false;
};

// The names the events go by, in the order they are played.
const std::vector<std::string>& EventNames();

// False when any start failed its checks.
bool RunEvents(const EventsOptions& options, const DriverOptions& driver, std::ostream& out);

}  // namespace playtest
