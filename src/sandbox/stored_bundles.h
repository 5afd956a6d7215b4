#pragma once
// Fills the file storage with files the game build made (its street art
// bundles), each with its SHA-256 digest beside it ("NAME.sha256"), so the
// game can tell a damaged download from a good one.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/result.h"

namespace sandbox {

struct StoredBundle {
  std::string storagePath;       // below the storage folder, e.g. "Kalvette/Bundles/assetCity3"
  std::filesystem::path source;  // the built file
};

// Copies each bundle that is missing or differs; fails naming the first file that cannot be copied.
platform::Status StoreBundles(const std::filesystem::path& filesDir, const std::vector<StoredBundle>& bundles);

}  // namespace sandbox
