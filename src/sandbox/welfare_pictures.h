#pragma once
// The welfare panels' pictures the stand-in serves, cut from the baked
// welfare art into one PNG each under the file storage.

#include <filesystem>
#include <string_view>

#include "platform/result.h"
#include "platform/sprite.h"

namespace sandbox {

// Writes one sprite of `sheet` as a PNG file of its own.
platform::Status CutSpriteToPng(const platform::SpriteSheet& sheet, std::string_view sprite,
                                const std::filesystem::path& file);

platform::Status StoreWelfarePictures(const std::filesystem::path& filesDir, const std::filesystem::path& bundle);

}  // namespace sandbox
