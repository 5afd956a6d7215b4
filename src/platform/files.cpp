/*
 * Replaces files by way of a temporary one, reads them whole, finds the data folder, sets damaged
 * files aside and locks the folder for one running game. A write goes through create, fill, rename
 * and folder sync, with most of its system calls run by Step, where tests can inject a failure.
 * The cause of a failure travels in errno until ErrorText turns it into words, so no other call
 * may come between the two. Temporary names carry the writer's process id, which the lock's holder
 * later reads back to find files whose writer is gone.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Unlike the counted failure below, this one repeats at every matching step until it is set back
// to kNone.
std::atomic<FileStep> failingStep{FileStep::kNone};
// The operation (counted from 1 over every step of every write) that fails; 0: none.
std::atomic<int> failingOperation{0};
std::atomic<int> operationsDone{0};

// The counter advances only while a counted failure is armed. With nth 3, the third check gets 2
// from fetch_add and fails; the fourth gets 3 and passes, so just one operation is hit.
bool FailsNow(FileStep step) {
  if (failingStep.load() == step) return true;
  const int nth = failingOperation.load();
  return nth > 0 && operationsDone.fetch_add(1) + 1 == nth;
}

// Runs one system call of a file step; an injected failure reads as EIO.
template <typename Call>
auto Step(FileStep step, Call call) -> decltype(call()) {
  // Asked once, before the retry loop, so a call repeated after EINTR still counts as one
  // operation.
  if (FailsNow(step)) {
    errno = EIO;
    return -1;
  }
  decltype(call()) result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// Reads errno, so it must run before any cleanup that could change it.
std::string ErrorText(std::string_view what, const fs::path& path) {
  return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

Status Fail(std::string text) {
  LogError("{}", text);
  return Status::Failure(std::move(text));
}

std::atomic<unsigned> temporaryCounter{0};

// "saves/a.db" written by process 42 with number 7 gives "saves/.a.db.tmp-42-7". Staying in the
// target's folder keeps the rename within one file system. TemporaryWriter parses this form, so
// the two must change together.
fs::path TemporaryPathNumbered(const fs::path& path, unsigned number) {
  return path.parent_path() / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), number);
}

// A name no other writer of the same folder uses at the same time.
fs::path TemporaryPath(const fs::path& path) { return TemporaryPathNumbered(path, temporaryCounter.fetch_add(1)); }

// Creates the temporary file. One of that name already there is what a game
// killed mid-write left behind, whose process id this run has been given
// again: no writer holds it any more, so it goes.
int CreateTemporary(const fs::path& temp) {
  // O_EXCL turns an existing name into EEXIST instead of opening that file.
  const auto create = [&] { return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); };
  int fd = Step(FileStep::kCreate, create);
  // Tried again only once: a second EEXIST goes back to the caller as a failure.
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = Step(FileStep::kCreate, create);
  return fd;
}

Status WriteAll(int fd, ByteView bytes, const fs::path& temp) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered, so the next pass goes on from where it stopped.
    // Empty input skips the loop and leaves an empty file, which is a success.
    const ssize_t n = Step(FileStep::kWrite, [&] { return ::write(fd, bytes.data() + done, bytes.size() - done); });
    if (n < 0) return Status::Failure(ErrorText("Cannot write", temp));
    done += static_cast<std::size_t>(n);
  }
  return Status::Success();
}

// Writes, syncs and closes the temporary file; the descriptor is closed in every case.
Status FillTemporary(int fd, ByteView bytes, const fs::path& temp) {
  Status written = WriteAll(fd, bytes, temp);
  // The content has to reach the disk before the rename, or a power cut could leave the new name
  // on incomplete data.
  if (written && Step(FileStep::kSync, [&] { return ::fsync(fd); }) != 0) {
    written = Status::Failure(ErrorText("Cannot sync", temp));
  }
  // close is not retried on EINTR: the descriptor is gone either way.
  bool closed = ::close(fd) == 0;
  // The injected failure comes after the real close, so a test leaks no descriptor.
  if (FailsNow(FileStep::kClose)) {
    closed = false;
    errno = EIO;
  }
  // An earlier write or sync error is kept, as it is the first cause.
  if (written && !closed) written = Status::Failure(ErrorText("Cannot close", temp));
  return written;
}

// A rename changes the folder, not the file, so the folder needs its own sync to make the new
// entry last. Opening and syncing both run as kSyncFolder and count as two operations.
Status SyncFolder(const fs::path& folder) {
  const int fd =
      Step(FileStep::kSyncFolder, [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return Status::Failure(ErrorText("Cannot open folder", folder));
  const bool synced = Step(FileStep::kSyncFolder, [&] { return ::fsync(fd); }) == 0;
  // The text is made before close can change errno.
  Status result = synced ? Status::Success() : Status::Failure(ErrorText("Cannot sync folder", folder));
  ::close(fd);
  return result;
}

}  // namespace

void FailFileStepForTests(FileStep step) { failingStep.store(step); }

fs::path NextTemporaryPathForTests(const fs::path& path) {
  // Looks at the counter without advancing it, so the answer holds only until the next write takes
  // that number.
  return TemporaryPathNumbered(path, temporaryCounter.load());
}

void FailNthFileOperationForTests(int nth) {
  operationsDone.store(0);
  failingOperation.store(nth);
}

Status WriteFileAtomic(const fs::path& path, ByteView bytes) {
  // A bare file name has an empty parent, which SyncFolder could not open.
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const fs::path temp = TemporaryPath(path);
  const int fd = CreateTemporary(temp);
  if (fd < 0) return Fail(ErrorText("Cannot create", temp));
  if (Status filled = FillTemporary(fd, bytes, temp); !filled) {
    ::unlink(temp.c_str());
    return Fail(filled.Error());
  }
  if (Step(FileStep::kRename, [&] { return ::rename(temp.c_str(), path.c_str()); }) != 0) {
    // Taken before unlink, which may overwrite errno.
    std::string text = ErrorText("Cannot replace", path);
    ::unlink(temp.c_str());
    return Fail(std::move(text));
  }
  if (Status synced = SyncFolder(folder); !synced) return Fail(synced.Error());
  return Status::Success();
}

Status WriteFileAtomic(const fs::path& path, std::string_view text) { return WriteFileAtomic(path, AsBytes(text)); }

// An empty file gives an empty buffer, which differs from the nothing returned on failure. Bytes
// are gathered until read returns 0, so no size has to be known beforehand.
std::optional<Bytes> ReadFile(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogWarning("{}", ErrorText("Cannot open", path));
    return std::nullopt;
  }
  Bytes bytes;
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      LogWarning("{}", ErrorText("Cannot read", path));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return bytes;
}

std::optional<fs::path> DataDirectory(const fs::path& override) {
  fs::path folder = override;
  if (folder.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty or relative XDG_DATA_HOME is passed over and HOME is tried instead.
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
      folder = fs::path(xdg) / "kalvette";
    } else if (home != nullptr && *home != '\0') {
      folder = fs::path(home) / ".local" / "share" / "kalvette";
    } else {
      LogError("No data folder: neither XDG_DATA_HOME nor HOME is set");
      return std::nullopt;
    }
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder)) {
    LogError("Cannot create the data folder {}: {}", folder.string(),
             error ? error.message() : "a file of that name is in the way");
    return std::nullopt;
  }
  return folder;
}

namespace {

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

std::optional<fs::path> SetAsideDamaged(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  std::error_code error;
  // A name also counts as taken when only its "-wal" exists; otherwise the renamed database could
  // end up beside another one's log.
  const auto taken = [&](const fs::path& p) { return fs::exists(p, error) || fs::exists(p.string() + "-wal", error); };
  fs::path target = base;
  // A second file set aside within the same second gets "-2" at its end, the next "-3".
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);
  fs::rename(file, target, error);
  if (error) {
    LogError("cannot set the damaged file {} aside: {}", file.string(), error.message());
    return std::nullopt;
  }
  // The side files keep their suffix after the new name, so they still match the moved database. A
  // failure here is only logged, since the main file has already moved.
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file.string() + suffix;
    if (fs::exists(side, error)) fs::rename(side, target.string() + suffix, error);
    if (error) LogError("cannot set {} aside: {}", side.string(), error.message());
  }
  return target;
}

namespace {

// An exclusive lock on an open descriptor, taken without waiting.
bool LockNow(int fd) {
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

}  // namespace

// The lock is held on the data folder itself, opened for as long as the game
// runs: removing or replacing the lock file cannot let a second copy in. The
// lock file only tells a person which process holds it.
Result<InstanceLock> InstanceLock::Acquire(const fs::path& dataDirectory) {
  const fs::path file = dataDirectory / kFileName;
  auto fail = [](std::string text) {
    LogError("{}", text);
    return Result<InstanceLock>::Failure(std::move(text));
  };
  const int folderFd = ::open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return fail(ErrorText("Cannot open the data folder", dataDirectory));
  if (!LockNow(folderFd)) {
    // EWOULDBLOCK means that another open descriptor holds the lock; other errors get the general
    // message.
    const bool held = errno == EWOULDBLOCK;
    ::close(folderFd);
    return fail(held ? fmt::format("Kalvette is already running with the data in {}. Close the other copy first.",
                                   dataDirectory.string())
                     : ErrorText("Cannot lock", dataDirectory));
  }
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const std::string pid = fmt::format("{}\n", ::getpid());
  // Emptied first, because "99" written over "12345" would leave "45" behind on a second line. A
  // failure only warns: the lock is already held without this file.
  if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0) {
    LogWarning("{}", ErrorText("Cannot note the process id in", file));
  }
  if (fd >= 0) ::close(fd);
  return InstanceLock(folderFd, dataDirectory);
}

// The source is left with -1, so its destructor closes nothing and its sweep returns 0.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    // Gives up the lock held so far before taking over the other; the self-check above keeps an
    // object from closing its own descriptor.
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    folder_ = std::move(other.folder_);
  }
  return *this;
}

namespace {

// The process id in a name TemporaryPathNumbered made (".<name>.tmp-<pid>-<n>"), or nothing.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
  if (name.size() < 2 || name[0] != '.') return std::nullopt;
  // The last tag counts, since the file's own name may contain ".tmp-" too. In ".a.db.tmp-42-7"
  // what follows the tag is "42-7", which gives process 42.
  const std::size_t tag = name.rfind(".tmp-");
  if (tag == std::string::npos || tag < 2) return std::nullopt;
  const std::string_view rest = std::string_view(name).substr(tag + 5);
  const std::size_t dash = rest.find('-');
  const auto digits = [](std::string_view s) {
    // Ten digits hold the largest 32-bit counter, 4294967295, and keep stoll below from
    // overflowing.
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
    return std::nullopt;
  const long long pid = std::stoll(std::string(rest.substr(0, dash)));
  // Zero is refused because kill would take it as the caller's whole process group.
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only tests for the process; EPERM means that it exists but belongs
// to another user.
bool ProcessAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int InstanceLock::SweepLeftoverTemporaries() const {
  if (fd_ < 0) return 0;
  int swept = 0;
  std::uintmax_t bytes = 0;
  std::error_code walking;
  // Links are not followed: only what lies in the data folder itself is the game's.
  for (fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, walking), end;
       !walking && it != end; it.increment(walking)) {
    const std::optional<pid_t> writer = TemporaryWriter(it->path().filename().string());
    std::error_code error;
    // The type is that of the entry itself, so a link with a matching name stays. This process
    // counts as alive, which protects its own writes in progress.
    if (!writer || it->symlink_status(error).type() != fs::file_type::regular || ProcessAlive(*writer)) continue;
    std::error_code sized;
    // Read before the removal, after which there is no size to ask for.
    const std::uintmax_t size = it->file_size(sized);
    // A file that has vanished meanwhile gives false without an error, so it is neither counted
    // nor reported.
    if (!fs::remove(it->path(), error)) {
      if (error) LogWarning("cannot delete the leftover {}: {}", it->path().string(), error.message());
      continue;
    }
    ++swept;
    bytes += sized ? 0 : size;
  }
  // An error ends the walk early; what was deleted up to then is still counted and returned.
  if (walking) LogWarning("cannot look through {} for leftover files: {}", folder_.string(), walking.message());
  if (swept > 0) LogInfo("deleted {} temporary files ({} bytes) left by writes that were cut short", swept, bytes);
  return swept;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // Closing the last descriptor releases the lock.
}

}  // namespace platform
