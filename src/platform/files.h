#pragma once
// Files on the device: whole-file reads, crash-safe replacement, the game's data
// folder and the lock that keeps a second copy of the game off the same data.

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/bytes.h"
#include "platform/result.h"

namespace platform {

// Replaces the file at `path` by writing a temporary file in the same folder,
// syncing it, renaming it over the old one and syncing the folder. Every step
// is checked; on failure the old file is untouched (unless only the final folder
// sync failed, when the new content is in place but may not survive a power
// cut), no temporary file is left, and the error is logged and returned.
Status WriteFileAtomic(const std::filesystem::path& path, ByteView bytes);
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

// The whole file, or nothing when it is missing or cannot be read (a failure
// other than "missing" is logged as a warning).
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

// The folder for everything the game stores: `override` when given, otherwise
// $XDG_DATA_HOME/kalvette (when set and absolute) or ~/.local/share/kalvette.
// The folder is created; nothing is returned (and an error is logged) when that
// fails.
std::optional<std::filesystem::path> DataDirectory(const std::filesystem::path& override = {});

// Moves a damaged file (and a database's "-wal" and "-shm" beside it) out of
// the way as "<name>.damaged-<UTC time>", never deleting it, under a name no
// other set-aside file has. The new path, or nothing (logged) when the rename failed.
std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& file);

// Holds an exclusive lock on the data folder (an open descriptor of it) for as
// long as it lives, so that a second copy of the game on the same data is
// refused instead of both writing the same preferences and saves. The lock
// file in the folder only names the holder's process; removing it changes nothing.
class InstanceLock {
 public:
  static constexpr std::string_view kFileName = "kalvette.lock";

  // Fails with a message for the player when another copy holds the lock.
  static Result<InstanceLock> Acquire(const std::filesystem::path& dataDirectory);

  // Deletes, anywhere under the locked folder, the temporary files of atomic
  // writes whose writer is gone (a game killed mid-write leaves one each time).
  // Only the lock's holder may: no other copy of the game writes there then.
  // A writer still alive under the name's process id (the sandbox program may
  // share the folder without the lock) keeps its file. Returns the count deleted.
  int SweepLeftoverTemporaries() const;

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  InstanceLock(int fd, std::filesystem::path folder) : fd_(fd), folder_(std::move(folder)) {}
  int fd_ = -1;
  std::filesystem::path folder_;
};

// The steps of WriteFileAtomic, for tests that make one of them fail (a full
// disk or a read-only folder cannot be staged when tests run as root).
enum class FileStep { kNone, kCreate, kWrite, kSync, kClose, kRename, kSyncFolder };
void FailFileStepForTests(FileStep step);
// Fails the nth system call (from 1, counted across writes from now on) of
// the atomic writes; 0 stops failing.
void FailNthFileOperationForTests(int nth);
// The temporary file the next atomic write of `path` makes.
std::filesystem::path NextTemporaryPathForTests(const std::filesystem::path& path);

}  // namespace platform
