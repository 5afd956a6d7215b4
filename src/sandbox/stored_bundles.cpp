/*
 * Copies built files into a storage folder and writes a digest file beside each, skipping a bundle
 * whose stored bytes and digest both match. The first failure ends the run; bundles already
 * written stay.
 */
#include "sandbox/stored_bundles.h"

#include "platform/crypto.h"
#include "platform/files.h"

namespace sandbox {

platform::Status StoreBundles(const std::filesystem::path& filesDir, const std::vector<StoredBundle>& bundles) {
  for (const StoredBundle& bundle : bundles) {
    std::optional<platform::Bytes> bytes = platform::ReadFile(bundle.source);
    if (!bytes) return platform::Status::Failure("cannot read " + bundle.source.string());
    const std::filesystem::path target = filesDir / bundle.storagePath;
    std::filesystem::path digest = target;
    digest += ".sha256";
    const std::string digestText = platform::Sha256Hex(*bytes) + "\n";
    const std::optional<platform::Bytes> storedDigest = platform::ReadFile(digest);
    if (platform::ReadFile(target) == bytes && storedDigest && platform::ToText(*storedDigest) == digestText) continue;
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // The digest goes last: if the run stops between the two writes, an old or absent digest fails
    // the check above next time and both are written again.
    if (platform::Status s = platform::WriteFileAtomic(target, *bytes); !s) return s;
    if (platform::Status s = platform::WriteFileAtomic(digest, digestText); !s) return s;
  }
  return platform::Status::Success();
}

}  // namespace sandbox
