#pragma once
// Pictures of what a street cooks with, for the map's popups about it: its
// first ingredients as its upgrade screen draws them. A street whose art is
// fetched on first use has them only once that art is on the device.

#include <memory>
#include <vector>

#include "platform/sprite.h"

namespace kalvette {

// The street's first `count` ingredients open from its first level, in its
// upgrade screen's order, at the look its upgrade screen starts them with;
// none while its art is not on the device.
std::vector<std::shared_ptr<platform::Sprite>> FirstIngredientPictures(int city, std::size_t count = 2);

}  // namespace kalvette
