#include "platform/store_syncer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace platform {

StoreSyncer::StoreSyncer(std::filesystem::path file) : log_(file.string() + "-wal") {}

bool StoreSyncer::MakeDurable() {
  // A fresh descriptor each time: the log is made again should the store be
  // closed and opened. The store's locks are on its other files, so closing
  // this one lets go of none of them.
  const int fd = ::open(log_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return true;  // no log: every commit is in the file, which closing synced
  const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (synced) {
    failing_ = false;
    return true;
  }
  if (!failing_) LogWarning("Preferences: cannot sync {} now: {}; will retry", log_.string(), std::strerror(error));
  failing_ = true;
  return false;
}

}  // namespace platform
