/*
 * Puts new contents in place by way of a temporary neighbour. WriteFileAtomic creates, writes,
 * syncs, closes and renames in that order, and the first step to fail supplies the error and rules
 * out the rename. The folder sync comes last and can only warn, because the new file is in place
 * by then.
 */
#include "platform/http_save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

namespace platform::http_detail {
namespace {

// Reads errno, so call it before anything else can change that.
std::string Reason(std::string_view what, const std::string& path) {
  return fmt::format("{} {}: {}", what, path, std::strerror(errno));
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // write may take only part of the data; the loop goes on with the rest.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename is only durable once the directory entry is on disk too.
void SyncDirectory(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) LogWarning("{}", Reason("could not sync the folder of", path));
  if (fd >= 0) ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error) {
  // Being in the same folder keeps both names on one file system, as rename requires. mkstemp
  // fills in the X's, so temp then holds the real name.
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = Reason("could not create a file beside", path);
    return false;
  }
  // mkstemp gives access to the owner alone; 0644 lets others read the file.
  bool written = ::fchmod(fd, 0644) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!written) error = Reason("could not write", temp);
  if (::close(fd) != 0 && written) {
    written = false;
    error = Reason("could not close", temp);
  }
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
    written = false;
    error = Reason("could not replace", path);
  }
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(path);
  return true;
}

}  // namespace platform::http_detail
