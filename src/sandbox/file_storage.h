#pragma once
// The file storage: art bundles and versioned documents served from a folder,
// under the same paths the game asks for ("/Kalvette/..."). A path that
// climbs out of the folder, in plain or encoded form, is refused.

#include <filesystem>
#include <string_view>

namespace sandbox {

inline constexpr std::string_view kStoragePrefix = "/Kalvette/";

enum class StorageLookup { kFound, kRefused, kMissing };

struct StorageFile {
  StorageLookup result = StorageLookup::kMissing;
  std::filesystem::path path;
};

// `path` is the decoded request path, `rawTarget` the request target as sent.
StorageFile FindStorageFile(const std::filesystem::path& root, std::string_view path, std::string_view rawTarget);

}  // namespace sandbox
