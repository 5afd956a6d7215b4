#pragma once
// Pixel buffers, to and from Cairo surfaces and PNG bytes. Pixels are Cairo's
// premultiplied ARGB; PNG files hold plain RGBA as every loader expects.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Image {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // w * h, premultiplied ARGB rows
};

// The caller owns the returned surface.
cairo_surface_t* ToSurface(const Image& image);
Image FromSurface(cairo_surface_t* surface);

std::string EncodePng(const Image& image);
// `what` names the source for the message when the bytes are not a PNG.
Image DecodePng(const std::string& bytes, const std::string& what);

}  // namespace bake
