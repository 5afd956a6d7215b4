/*
 * Reads and writes whole files, and keeps a scratch folder for as long as a TempDir object lives.
 * Errors from opening, writing and renaming go through Fail with the path and the system's reason,
 * while removing the scratch folder ignores them.
 */
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bake_error.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("{}: cannot read: {}", path.string(), std::strerror(errno));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The temporary file sits in the target's own folder, because rename replaces a file in one step
  // only within a single filesystem.
  std::string temp = path.string() + ".tmpXXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) Fail("{}: cannot create: {}", path.string(), std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    // A signal that arrives before any byte has moved gives EINTR, and the same write is tried
    // again. A short write just advances done by n.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(fd);
      unlink(temp.c_str());
      Fail("{}: write failed: {}", path.string(), std::strerror(errno));
    }
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file private; baked files are ordinary readable files.
  fchmod(fd, 0644);
  if (close(fd) != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    Fail("{}: cannot write: {}", path.string(), std::strerror(errno));
  }
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "kalvette-bake-XXXXXX").string();
  if (!mkdtemp(pattern.data())) Fail("cannot make a scratch folder: {}", std::strerror(errno));
  path = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a filesystem error does not throw out of the destructor, which would end
  // the program.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace bake
