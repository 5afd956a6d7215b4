#pragma once
// Whether the chef challenge runs for the player, decided from the server's
// window and version and the player's own run. A run lasts two days from the
// moment it starts and may only start while more than two days of the window
// remain; once started, it stays open until its own end, even into the
// window's last two days.

#include <optional>

#include "platform/dates.h"

namespace kalvette {

struct ChefChallengeState {
  platform::DateTime now;    // the server's time; the zero date until it is known
  platform::DateTime start;  // the server's window
  platform::DateTime end;
  std::optional<platform::DateTime> ownEnd;  // the player's run, once it has one
  int running = 0;                           // the version being played (0: none yet)
  int announced = 0;                         // the version the server announces
  int ended = -1;                            // the last version that ended for the player
  bool lastMilestoneCollected = false;
};

enum class ChefChallengeGate {
  kWait,             // no server time yet, or the window is not open for a new run
  kAlreadyEnded,     // the announced version has ended for this player
  kCloseReplaced,    // the run belongs to a version the server no longer announces
  kCloseWindowOver,  // the server's window has closed on the run
  kCloseOwnEnd,      // the player's two days are over
  kCloseCompleted,   // every milestone is collected
  kOpen,             // the run goes on, or starts: fetch the documents and start
};

inline constexpr double kChefChallengeRunDays = 2;

ChefChallengeGate DecideChefChallenge(const ChefChallengeState& state);
// The player's end date a run that starts now takes, when it has none yet.
platform::DateTime ChefChallengeOwnEnd(platform::DateTime now);
// Whether the event counts as running for the player (tickets from street
// levels, the launcher): inside the window with a new run still possible, or
// with the player's own run still ahead.
bool ChefChallengeActive(const ChefChallengeState& state);

}  // namespace kalvette
