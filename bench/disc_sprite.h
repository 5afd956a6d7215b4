#pragma once
// The soft white disc the sprite benchmark draws: from the baked bundle when
// there is one, else painted in code.

#include <memory>
#include <string>

#include "platform/sprite.h"

namespace bench {

// A 96x96-texel white disc with a soft radial edge, 64x64 reference pixels.
std::shared_ptr<platform::Sprite> PaintedDisc();

// The bundle's "Disc" sprite, or the painted one when the bundle or the
// sprite is missing; says on standard error which it took.
std::shared_ptr<platform::Sprite> LoadDisc(const std::string& bundlePath);

}  // namespace bench
