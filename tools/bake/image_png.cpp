/*
 * Moves pixels between Image buffers, Cairo surfaces and PNG bytes held in memory. Encoding copies
 * the Image into a surface and lets Cairo stream the PNG into a string through Append. Decoding
 * feeds Cairo from a string through Take, then FromSurface brings the result to one pixel format.
 * Cairo converts between its premultiplied pixels and the plain alpha of PNG.
 */
#include "image_png.h"

#include <algorithm>
#include <cstring>

#include "bake_error.h"

namespace bake {

namespace {

// A cursor over bytes it does not own, handed to Take as its closure. The string must stay alive
// until decoding ends.
struct Reader {
  const std::string* bytes;
  size_t at = 0;
};

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t Take(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<Reader*>(closure);
  // The position never passes the size, so the subtraction cannot wrap. Asking for more than is
  // left is an error, so a PNG cut short fails to decode.
  if (reader->bytes->size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes->data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_surface_t* ToSurface(const Image& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.w, image.h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) Fail("cannot make a {}x{} px image", image.w, image.h);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so the stride in bytes can exceed w * 4 and the rows are copied one by
  // one.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.h; ++y)
    std::copy_n(image.pixels.begin() + static_cast<long>(y) * image.w, image.w,
                reinterpret_cast<uint32_t*>(data + static_cast<long>(y) * stride));
  // Cairo has to be told that the pixels were changed directly, or it may go on using what it had
  // cached.
  cairo_surface_mark_dirty(surface);
  return surface;
}

Image FromSurface(cairo_surface_t* surface) {
  // Whatever format the surface has, draw it into ARGB32 so callers see one.
  Image image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.w, image.h);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, surface, 0, 0);
  // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  int stride = cairo_image_surface_get_stride(argb);
  image.pixels.reserve(static_cast<size_t>(image.w) * image.h);
  for (int y = 0; y < image.h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride);
    image.pixels.insert(image.pixels.end(), row, row + image.w);
  }
  cairo_surface_destroy(argb);
  return image;
}

std::string EncodePng(const Image& image) {
  cairo_surface_t* surface = ToSurface(image);
  std::string png;
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) Fail("cannot encode a PNG: {}", cairo_status_to_string(status));
  return png;
}

Image DecodePng(const std::string& bytes, const std::string& what) {
  Reader reader{&bytes};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(Take, &reader);
  // On failure Cairo returns a surface in an error state, not null, so the status is what tells,
  // and that surface is destroyed too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Fail("{}: not a readable PNG", what);
  }
  Image image = FromSurface(surface);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace bake
