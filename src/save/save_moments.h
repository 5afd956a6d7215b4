#pragma once
// The moments where a kill would hurt the save most: the server's copy just
// downloaded and not yet weighed, a copy half applied, a damaged store restored
// but its mark not yet cleared. The game does nothing at them; the crash test
// stops the game there on purpose, to see that the next start loses nothing.

namespace kalvette::save {

enum class SaveMoment { kDownloaded, kHalfApplied, kRestored };

// Called at each moment when set.
inline void (*atSaveMoment)(SaveMoment) = nullptr;

inline void ReachSaveMoment(SaveMoment moment) {
  if (atSaveMoment) atSaveMoment(moment);
}

}  // namespace kalvette::save
