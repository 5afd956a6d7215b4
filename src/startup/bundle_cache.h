#pragma once
// Puts a downloaded street bundle into its cache file, but only once it is
// known to be good: it must open as a sprite bundle and, when the server gave
// its digest, match it. The file is replaced atomically, so an interrupted
// write or a refused download leaves the cache as it was.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/sprite.h"

namespace kalvette {

// The SHA-256 text a server offers beside a bundle: 64 hexadecimal digits,
// perhaps followed by a file name and a line break. Nothing for anything else.
std::optional<std::string> ReadDigestText(std::string_view text);

// Checks `bytes` and writes them to `cache`; the loaded sprites on success,
// the reason on failure (the cache file is not touched then).
platform::Result<std::shared_ptr<platform::SpriteSheet>> CacheBundle(const std::filesystem::path& cache,
                                                                     std::string_view bytes,
                                                                     const std::optional<std::string>& digest);

// The sprites of a cached bundle; nothing, with the reason, when it is damaged.
platform::Result<std::shared_ptr<platform::SpriteSheet>> OpenCachedBundle(const std::filesystem::path& cache);

}  // namespace kalvette
