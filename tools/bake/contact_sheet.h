#pragma once
// Draws every sprite of a baked bundle on a labelled grid over a checkerboard,
// with its untrimmed frame, pivot and nine-slice lines, for people to look at.

#include <filesystem>

namespace bake {

void DrawContactSheet(const std::filesystem::path& bundle, const std::filesystem::path& out);

}  // namespace bake
