#pragma once
// The picture a truck item's card shows. Most items fit a card whole; an item
// that runs along the street (a string of lights hung across it) would be a
// hairline at a card's width, so its card shows the middle of it instead.

#include <memory>

#include "platform/sprite.h"

namespace kalvette {

// Wider than this, for each unit of height, a picture is cut to its middle.
inline constexpr float kWidestCardPicture = 1.2f;

// The sprite itself, or its middle part as wide as kWidestCardPicture allows.
std::shared_ptr<platform::Sprite> CardPicture(std::shared_ptr<platform::Sprite> sprite);

}  // namespace kalvette
