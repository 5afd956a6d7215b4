#pragma once
// Bringing progress back after the device's store was found damaged and set
// aside. The store then starts empty, but the account's enciphered local copy
// of the save holds the whole state as of the last save: it is read back and
// applied before anything can save the empty profile over it. Until a copy has
// been applied the store keeps a mark, so a kill before the restore reached
// the disk restores again at the next start.

#include <string_view>

namespace platform {
class Preferences;
}

namespace kalvette::save {

// The mark, a device value outside every account.
inline constexpr std::string_view kRestorePendingKey = "KalvetteRestorePending";

// Notes in a fresh store, set up in place of a damaged one, that the progress waits to be restored.
void MarkRestorePending(platform::Preferences& prefs);
bool RestorePending();

// When a restore is pending: applies the account's local copy if it reads
// whole and clears the mark. True when a copy was applied. A local copy that
// does not read leaves the mark for the server's copy (see RestoredFromServer).
bool RestoreFromLocalCopy();
// The login applied a copy, or the server holds none: nothing is left to restore.
void RestoredFromServer();

}  // namespace kalvette::save
