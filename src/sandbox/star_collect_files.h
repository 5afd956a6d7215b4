#pragma once
// Fills the file storage with the star haul's two files for each edition the
// calendar names up to a little past `now`: the milestone document (gems of
// the three milestones, three variants) and the event's art bundle, the one
// the game build baked. A file already there is kept, so it can be edited.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/dates.h"
#include "platform/result.h"

namespace sandbox {

// "Kalvette/Game+Config+Sheets/StartCollect/V" + version + "/" + name.
std::string StarCollectPath(int version, std::string_view name);
// The milestone document every edition serves.
std::string_view StarCollectDocument();

platform::Status StoreStarCollectFiles(const std::filesystem::path& filesDir, const std::filesystem::path& bundle,
                                       platform::DateTime now);

}  // namespace sandbox
