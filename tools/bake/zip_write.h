#pragma once
// Writes a bundle: a zip of named entries. Entries carry a fixed date so the
// same sources always bake to the same bytes, and the archive only appears
// under its name once it is complete.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

class ZipWriter {
 public:
  explicit ZipWriter(std::filesystem::path path);
  // PNG pages are already compressed and go in stored; text is deflated.
  void Add(std::string name, std::string bytes, bool compress);
  void Write() const;

 private:
  struct Entry {
    std::string name, bytes;
    bool compress;
  };
  std::filesystem::path path;
  std::vector<Entry> entries;
};

// One entry of a zip, or a failure naming the archive and the entry.
std::string ReadZipEntry(const std::filesystem::path& zip, const std::string& name);

}  // namespace bake
