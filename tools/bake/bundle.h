#pragma once
// Bakes one art bundle: cuts its sheets, packs the sprites and writes the
// bundle (atlas.json plus page0.png, page1.png, ...).

#include <filesystem>
#include <vector>

namespace bake {

constexpr double kDensity = 1.5;  // atlas px per reference px: sharp at 1080p

void BakeBundle(const std::filesystem::path& out, std::vector<std::filesystem::path> sheets, double density = kDensity);

}  // namespace bake
