#pragma once
// File chores the bake steps share. Outputs are written to a temporary name
// and renamed, so a failed or interrupted bake never leaves a half file that
// the build would take as up to date.

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

std::string ReadFile(const std::filesystem::path& path);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A private scratch folder, removed with everything in it when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace bake
