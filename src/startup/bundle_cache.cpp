/*
 * Takes downloaded bytes through a chain of checks into the cache: not empty, digest, a write to a
 * side file, a trial load of that file, then a rename over the cache. Failures come back as a
 * Result with a reason, and the side file is removed when the load or the rename fails.
 */
#include "startup/bundle_cache.h"

#include <cctype>
#include <system_error>

#include "platform/crypto.h"
#include "platform/files.h"

namespace kalvette {
namespace {

using SheetResult = platform::Result<std::shared_ptr<platform::SpriteSheet>>;

// += appends to the file name without a separator, so "a.bin" becomes "a.bin.part" in the same
// folder, ready to be renamed in place.
std::filesystem::path PartPath(const std::filesystem::path& cache) {
  std::filesystem::path part = cache;
  part += ".part";
  return part;
}

void RemoveQuietly(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

}  // namespace

// Folds the digits to lower case because CacheBundle compares the text exactly. Character 65 must
// be white space or absent: 65 hex digits in a row are refused, not cut to 64.
std::optional<std::string> ReadDigestText(std::string_view text) {
  if (text.size() < 64) return std::nullopt;
  std::string digest;
  for (char c : text.substr(0, 64)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    digest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::string_view rest = text.substr(64);
  if (!rest.empty() && !std::isspace(static_cast<unsigned char>(rest.front()))) return std::nullopt;
  return digest;
}

SheetResult OpenCachedBundle(const std::filesystem::path& cache) {
  std::string error;
  std::shared_ptr<platform::SpriteSheet> sheet = platform::SpriteSheet::Load(cache.string(), &error);
  if (!sheet) return SheetResult::Failure(error.empty() ? "not a sprite bundle" : error);
  return sheet;
}

SheetResult CacheBundle(const std::filesystem::path& cache, std::string_view bytes,
                        const std::optional<std::string>& digest) {
  if (bytes.empty()) return SheetResult::Failure("the reply is empty");
  // Without a digest this check is skipped and only the trial load judges the bytes.
  if (digest && platform::Sha256Hex(platform::AsBytes(bytes)) != *digest) {
    return SheetResult::Failure("the bundle does not match its digest");
  }
  // The check opens the very file that becomes the cache, so what was checked is what is kept.
  const std::filesystem::path part = PartPath(cache);
  if (platform::Status written = platform::WriteFileAtomic(part, bytes); !written) {
    return SheetResult::Failure(written.Error());
  }
  SheetResult sheet = OpenCachedBundle(part);
  if (!sheet) {
    RemoveQuietly(part);
    return sheet;
  }
  std::error_code ec;
  std::filesystem::rename(part, cache, ec);
  if (ec) {
    RemoveQuietly(part);
    return SheetResult::Failure("cannot keep " + cache.string() + ": " + ec.message());
  }
  return sheet;
}

}  // namespace kalvette
