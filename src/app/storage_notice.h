#pragma once
// Tells the player, once a run and in their own words, when the device's
// store was found damaged or cannot be written: the game plays on either way,
// but a player who is not told loses progress silently at the exit.

namespace kalvette {

// The store found at start was damaged and set aside.
void NoteStoreDamaged();
// A commit failed: this session's progress is not reaching the disk.
void NoteCommitFailed();
// The local stand-in server keeps its files in memory: what it holds of the
// account lasts until the game closes.
void NoteOnlineSaveInMemory();
// Shows what was noted, once the notice has a place on screen; every frame.
void ShowStorageNotice();
// A next run in this process starts with nothing noted.
void ResetStorageNotice();

}  // namespace kalvette
