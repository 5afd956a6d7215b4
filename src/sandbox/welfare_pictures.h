#pragma once
// The welfare panels' pictures the stand-in serves, cut from the baked
// welfare art into one PNG each under the file storage.

#include <filesystem>

#include "platform/result.h"

namespace sandbox {

platform::Status StoreWelfarePictures(const std::filesystem::path& filesDir, const std::filesystem::path& bundle);

}  // namespace sandbox
