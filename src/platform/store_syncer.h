#pragma once
// Makes what the device's store has committed so far proof against a power
// cut, from a thread other than the frame's. A plain commit (write-ahead log,
// synchronous=NORMAL) survives a kill or a crash but may lose its last frames
// to a power cut, until the log is synced; a sync waits for the disk, up to
// hundreds of milliseconds on a busy one, too long for a frame.
//
// The syncer syncs the store's log itself, as a commit made with
// synchronous=FULL would: once the log is on disk, opening the store replays
// every commit in it. It copies nothing back into the file, so the log is not
// started over at the next commit, which would write and sync its header in
// that commit's frame. The game's commits go on meanwhile; one sync covers
// every commit made before it began.

#include <filesystem>

namespace platform {

class StoreSyncer {
 public:
  explicit StoreSyncer(std::filesystem::path file);

  // True once every commit made before the call is on disk. False when the
  // log could not be synced now (an error is logged once a streak): the
  // caller tries again a little later.
  bool MakeDurable();

 private:
  std::filesystem::path log_;
  bool failing_ = false;
};

}  // namespace platform
