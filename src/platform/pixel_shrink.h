#pragma once
// Shrinks straight-alpha RGBA8 pixels by area: every new pixel is the mean of
// the part of the old picture it covers, weighted by alpha, so transparent
// edges keep their colour instead of going dark. Used for pages whose art is
// drawn finer than the screen shows it.

#include <cstdint>
#include <memory>

namespace platform {

// width x height rows in, to x to rows out (each at most as large as before).
std::unique_ptr<std::uint8_t[]> ShrinkPixels(const std::uint8_t* rgba, int width, int height, int toWidth,
                                             int toHeight);

}  // namespace platform
