#pragma once
// What a finished level tells the rest of the game: the win and loss streaks
// that trigger an offer, the goal counters of missions and achievements, the
// first-win markers and funnel reports, and the reports of a street's last
// level. The result screen calls these at its entry.

namespace kalvette::ResultReports {

// Stored runs of results with and without a star.
int WinStreak();
int LoseStreak();
// Counts the result into the streaks; online, a run of 5 wins or 2 losses starts over (and pitches the offer).
void CheckPitchButtonState(int stars);

// Sent-once markers and funnel reports of a first win.
void FirstWinMarkers(int city, int levelNumber);
// Three stars add the level to the street's list of three-star levels; fewer break the run.
void ThreeStarBookkeeping(int stars, int city, int levelIndex, bool countersOpen);
// The counters of a won level, and those of every result.
void WonCounters(int city, bool countersOpen);
void EveryResultCounters(int city, bool countersOpen);
// A street's last level won for the first time.
void StreetCompleted(int city);

}  // namespace kalvette::ResultReports
