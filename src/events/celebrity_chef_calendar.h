#pragma once
// The celebrity-chef event's calendar, worked out on the device from the one
// start date the server names: a new version every 7 days from the start, a
// new recipe period every 28, and a player's run of a version ending on the
// first Saturday after the player first saw it, at the same time of day.

#include <optional>
#include <string_view>

#include "platform/dates.h"

namespace kalvette {

int CelebrityChefVersion(platform::DateTime start, platform::DateTime now);
int CelebrityChefPeriod(platform::DateTime start, platform::DateTime now);
// The first Saturday strictly after `seen` (1 to 7 days later), at its time of day.
platform::DateTime CelebrityChefRunEnd(platform::DateTime seen);

// Whether `now` lies strictly inside the server's window. Both dates are
// read as every stored date is, so a text the server sends in another form
// still reads, and one that does not read keeps the window shut.
bool CelebrityChefWindowOpen(std::string_view startText, std::string_view endText, platform::DateTime now);

// What a gate pass does with the player's run when it finds version `current`.
struct CelebrityChefStep {
  bool alreadyEnded = false;                 // `current` ended for this player: nothing more
  bool closeOld = false;                     // an older version is still open: close it first
  std::optional<platform::DateTime> ownEnd;  // the run's new end, when it changes
  std::optional<int> running;                // the version the run now plays
};
CelebrityChefStep CelebrityChefGate(int current, int running, int ended, bool endedForCheck, bool hasOwnEnd,
                                    platform::DateTime now);

}  // namespace kalvette
