#pragma once
// The desktop icon: a whole SVG drawing rendered to a square PNG.

#include <filesystem>

namespace bake {

void BakeIcon(const std::filesystem::path& svg, const std::filesystem::path& png, int size);

}  // namespace bake
