// Writing a text image to a PNG file.
#include <cairo.h>

#include <cstring>

#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace {

// Back to cairo's premultiplied native-endian ARGB words.
void FillSurface(const TextImage& image, cairo_surface_t* surface) {
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* in = image.pixels.data();
  // Cairo pads rows, so each one starts at y * stride, while image.pixels has its rows packed and
  // is read straight through.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x, in += 4) {
      const std::uint32_t a = in[3];
      // Adding 127 rounds to the nearest value: red 200 at alpha 128 gives (25600 + 127) / 255 =
      // 100. Alpha 0 turns the colour to 0, as premultiplied pixels require.
      const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      const std::uint32_t word = a << 24 | pre(in[0]) << 16 | pre(in[1]) << 8 | pre(in[2]);
      std::memcpy(data + y * stride + x * 4, &word, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

bool SaveTextImagePng(const TextImage& image, const std::string& path) {
  const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
  // FillSurface reads width * height * 4 bytes without checking, so the sizes must agree exactly
  // before it runs. An empty image is refused too.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
    LogWarning("Text image {}x{} with {} bytes cannot be saved to {}", image.width, image.height, image.pixels.size(),
               path);
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    FillSurface(image, surface);
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  // Cairo returns an error surface rather than null when creation fails, so it is destroyed on
  // either path.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) LogWarning("Could not write {}: {}", path, cairo_status_to_string(status));
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
