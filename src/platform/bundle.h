#pragma once
// Read-only zip bundles of baked art, sound and data, and the writer the build
// tool makes them with. A bundle is checked whole when it is opened: a damaged
// or hostile file (not a zip, truncated, entry names that climb out of the
// bundle, sizes past the limits, too many entries) is refused with the reason.
// Nothing here logs; the caller reports the error text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/result.h"

namespace platform {

struct BundleLimits {
  std::uint64_t maxEntrySize = 64ull << 20;
  std::uint64_t maxTotalSize = 512ull << 20;
  std::uint64_t maxEntries = 10'000;
};

// Why a name may not be used in a bundle (empty, absolute, a backslash, an empty,
// "." or ".." component), or nothing when it is fine.
std::optional<std::string> BundleNameProblem(std::string_view name);

// One open bundle. Reads go to the file; use it from one thread at a time.
class Bundle {
 public:
  static Result<Bundle> Open(const std::filesystem::path& path, const BundleLimits& limits = {});

  Bundle(Bundle&&) noexcept;
  Bundle& operator=(Bundle&&) noexcept;
  ~Bundle();

  // The file entries in stored order (folder entries are left out).
  const std::vector<std::string>& Names() const;
  bool Has(std::string_view name) const;
  // Fails for an unknown name, damaged data or data whose size is not the one
  // the bundle declares.
  Result<Bytes> Read(std::string_view name) const;

 private:
  struct Impl;
  explicit Bundle(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Collects named entries and writes them as one zip (through WriteFileAtomic).
// Entries are stored in name order with a fixed date, so the same input makes
// the same bytes.
class BundleWriter {
 public:
  explicit BundleWriter(BundleLimits limits = {}) : limits_(limits) {}

  // Replaces an entry of the same name.
  void Add(std::string name, Bytes bytes);
  // Fails, writing nothing, when a name or size would be refused by Bundle::Open.
  Status Write(const std::filesystem::path& path) const;

 private:
  BundleLimits limits_;
  std::map<std::string, Bytes> entries_;
};

}  // namespace platform
