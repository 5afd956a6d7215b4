#pragma once
// The player level-up clock and the reset of the analytics context.

namespace kalvette::Global {

// Measures the time since the last level-up into totalSecondsForPlayerLevelUp
// (its hours, minutes and seconds; whole days are left out), clears the count
// of levels played since, and restarts the clock now.
void ResetData();
// ResetData, then stores the new level-up time under "currentDay".
void SavePlayerLevelUpDay();
// Reads "currentDay" and keeps nothing of it.
void LoadPlayerLevelUpDay();
// Puts the analytics context back to its start values.
void ResetFlurryData();

}  // namespace kalvette::Global
