/*
 * Draws a whole SVG file into a square surface and writes it as a PNG through the shared image and
 * file helpers. GLib and Cairo objects are released by hand before Fail, because Fail does not
 * return.
 */
#include "icon.h"

#include <librsvg/rsvg.h>

#include "bake_error.h"
#include "files.h"
#include "image_png.h"

namespace bake {

void BakeIcon(const std::filesystem::path& svg, const std::filesystem::path& png, int size) {
  if (size < 16 || size > 1024) Fail("{}: an icon of {} pixels is not sensible", svg.string(), size);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(svg.c_str(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    Fail("{}: not a drawable SVG: {}", svg.string(), why);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // librsvg fits the drawing into this square and by default keeps its proportions, so an oblong
  // drawing leaves transparent bands.
  RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!drawn) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    Fail("{}: cannot be drawn: {}", svg.string(), why);
  }
  Image image = FromSurface(surface);
  // FromSurface has copied the pixels, so the surface can go before encoding.
  cairo_surface_destroy(surface);
  WriteFileAtomically(png, EncodePng(image));
}

}  // namespace bake
