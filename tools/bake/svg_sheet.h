#pragma once
// Cuts an SVG sheet into sprites: every element with an id directly under the
// root <svg> is one sprite, rendered where it stands in the sheet at the given
// density and trimmed of its transparent margins.

#include <filesystem>
#include <vector>

#include "sprite.h"

namespace bake {

std::vector<Sprite> CutSheet(const std::filesystem::path& svg, double density);

}  // namespace bake
