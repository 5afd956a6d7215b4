#include "sandbox/file_storage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <system_error>

namespace sandbox {
namespace {

// Encoded dots, slashes, backslashes, nul bytes and percent signs have no
// place in a storage path; they only ever hide a climb out of the folder.
bool HasEncodedTrick(std::string_view rawTarget) {
  std::string lower(rawTarget.substr(0, rawTarget.find('?')));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<std::string_view, 5> kTricks = {"%2e", "%2f", "%5c", "%00", "%25"};
  return std::any_of(kTricks.begin(), kTricks.end(),
                     [&](std::string_view trick) { return lower.find(trick) != std::string::npos; });
}

// Every segment must be a plain name: no empty segment (which would make the
// rest absolute), no "." or "..", no backslash or nul byte.
bool HasPlainSegments(std::string_view relative) {
  if (relative.empty()) return false;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view segment = relative.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos) return false;
    start = end + 1;
  }
  return true;
}

bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
  if (ec) return false;
  std::filesystem::path target = std::filesystem::weakly_canonical(file, ec);
  if (ec) return false;
  auto [rootEnd, unused] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return rootEnd == base.end();
}

}  // namespace

StorageFile FindStorageFile(const std::filesystem::path& root, std::string_view path, std::string_view rawTarget) {
  if (!path.starts_with("/") || HasEncodedTrick(rawTarget)) return {StorageLookup::kRefused, {}};
  std::string_view relative = path.substr(1);
  if (!HasPlainSegments(relative)) return {StorageLookup::kRefused, {}};
  std::filesystem::path file = root / std::filesystem::path(std::string(relative));
  // A link inside the folder may still point outside it.
  if (!Inside(root, file)) return {StorageLookup::kRefused, {}};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {StorageLookup::kMissing, {}};
  return {StorageLookup::kFound, file};
}

}  // namespace sandbox
