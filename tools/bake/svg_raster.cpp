/*
 * Renders single layers of an SVG sheet and cuts sprites out of the result. Render measures a
 * layer, draws it with a growing margin and returns a Raster whose rectangles are in sheet pixels:
 * area is what the buffer covers, content the box holding any alpha. CutTo narrows a Raster to a
 * frame, and CutFromFrame turns one into a Sprite whose trim is relative to its frame.
 */
#include "svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "bake_error.h"

namespace bake {

namespace {

// The measured extent is librsvg's logical rect: its ink rect takes in the
// sheet's origin whenever a shape is a straight horizontal or vertical line.
// Neither counts filter blur, so rendering starts with this margin around the
// extent and grows it while the drawing still touches the edge.
constexpr int kFirstMargin = 8;
// The margins tried are 8, 32, 128 and 512. At the last one the picture is taken even if it still
// reaches the edge.
constexpr int kLastMargin = 512;

// Owns the GError that a GLib call may fill and frees it when the scope ends, also when Fail
// leaves the function. Text returns a copy, so the message does not depend on the error staying
// alive.
struct GErrorText {
  GError* error = nullptr;
  ~GErrorText() {
    if (error) g_error_free(error);
  }
  std::string Text() const { return error ? error->message : "unknown error"; }
};

PixelRect Snap(const RsvgRectangle& r) {
  // Rounds outwards so that partly covered pixels stay inside: x 2.3 with width 4.5 spans 2 to 7,
  // a width of 5. floor also takes -0.5 to -1, where a plain cast would give 0.
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Touches(const std::vector<uint32_t>& px, int w, int h, int x, int y) {
  // The top byte of an ARGB pixel is its alpha.
  return (px[static_cast<size_t>(y) * w + x] >> 24) != 0;
}

bool DrawsOnBorder(const std::vector<uint32_t>& px, int w, int h) {
  for (int x = 0; x < w; ++x)
    if (Touches(px, w, h, x, 0) || Touches(px, w, h, x, h - 1)) return true;
  for (int y = 0; y < h; ++y)
    if (Touches(px, w, h, 0, y) || Touches(px, w, h, w - 1, y)) return true;
  return false;
}

// Bounding box of the pixels with any alpha, relative to the buffer; w == 0
// when there are none.
PixelRect OpaqueBounds(const std::vector<uint32_t>& px, int w, int h) {
  // The box starts inside out, so the first pixel found sets all four sides, and x1 stays -1 when
  // there is none. A lone pixel at 3,5 gives {3, 5, 1, 1}.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (Touches(px, w, h, x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle is passed over, or its position would stretch the result. A union can
  // therefore be built up from a default PixelRect.
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Sprite CutFromFrame(const Raster& raster, const PixelRect& frame) {
  Sprite sprite;
  sprite.frameW = frame.w;
  sprite.frameH = frame.h;
  const PixelRect& c = raster.content;
  // From sheet to frame coordinates: content at x 105 in a frame at x 100 gets a trim x of 5.
  // Nothing is clipped here; CutTo does that.
  sprite.trim = {c.x - frame.x, c.y - frame.y, c.w, c.h};
  sprite.pixels.reserve(static_cast<size_t>(c.w) * c.h);
  for (int y = 0; y < c.h; ++y) {
    // The buffer starts at the corner of area, not of the sheet, so that corner is subtracted
    // before indexing.
    auto row =
        raster.pixels.begin() + static_cast<long>(c.y - raster.area.y + y) * raster.area.w + (c.x - raster.area.x);
    sprite.pixels.insert(sprite.pixels.end(), row, row + c.w);
  }
  return sprite;
}

Raster CutTo(const Raster& raster, const PixelRect& frame) {
  Raster cut;
  const int x0 = std::max(raster.area.x, frame.x), y0 = std::max(raster.area.y, frame.y);
  const int x1 = std::min(raster.area.x + raster.area.w, frame.x + frame.w);
  const int y1 = std::min(raster.area.y + raster.area.h, frame.y + frame.h);
  // The extent becomes the whole frame, even where the raster covers just part of it or misses it
  // altogether.
  cut.extent = frame;
  if (x1 <= x0 || y1 <= y0) return cut;
  cut.area = {x0, y0, x1 - x0, y1 - y0};
  cut.pixels.reserve(static_cast<size_t>(cut.area.w) * cut.area.h);
  for (int y = y0; y < y1; ++y) {
    auto row = raster.pixels.begin() + static_cast<long>(y - raster.area.y) * raster.area.w + (x0 - raster.area.x);
    cut.pixels.insert(cut.pixels.end(), row, row + cut.area.w);
  }
  const PixelRect bounds = OpaqueBounds(cut.pixels, cut.area.w, cut.area.h);
  // The bounds count from the corner of the cut buffer, so x0 and y0 take them back to sheet
  // pixels. Where the frame holds no drawn pixel, content keeps its default.
  if (bounds.w > 0) cut.content = {bounds.x + x0, bounds.y + y0, bounds.w, bounds.h};
  return cut;
}

struct SheetRenderer::Handle {
  RsvgHandle* rsvg = nullptr;
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

// density is pixels per sheet unit: a sheet 200 wide at density 2 gives a viewW of 400. The
// rectangles handed out later are in these pixels.
SheetRenderer::SheetRenderer(const std::string& xml, const std::filesystem::path& file, double sheetW, double sheetH,
                             double density)
    : handle(std::make_unique<Handle>()), viewW(sheetW * density), viewH(sheetH * density) {
  // The stream borrows the bytes of xml without copying them. Loading finishes within this
  // constructor, so xml need not live longer.
  GInputStream* stream = g_memory_input_stream_new_from_data(xml.data(), static_cast<gssize>(xml.size()), nullptr);
  // The file's location is what relative references inside the SVG are resolved against.
  GFile* base = g_file_new_for_path(file.c_str());
  GErrorText error;
  handle->rsvg = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error.error);
  g_object_unref(base);
  g_object_unref(stream);
  if (!handle->rsvg) Fail("{}: not a drawable SVG: {}", file.string(), error.Text());
}

// Defined here because deleting the Handle needs its full type.
SheetRenderer::~SheetRenderer() = default;

// Measures without drawing. Unlike Render, it refuses a layer that has no width or height.
PixelRect SheetRenderer::Extent(const std::string& id, const std::string& origin) const {
  std::string ref = "#" + id;
  RsvgRectangle sheet{0, 0, viewW, viewH}, ink, logical;
  GErrorText error;
  if (!rsvg_handle_get_geometry_for_layer(handle->rsvg, ref.c_str(), &sheet, &ink, &logical, &error.error))
    Fail("{}: cannot measure '{}': {}", origin, id, error.Text());
  if (logical.width <= 0 || logical.height <= 0) Fail("{}: '{}' has no size to frame a sprite with", origin, id);
  return Snap(logical);
}

Raster SheetRenderer::Render(const std::string& id, const std::string& origin) const {
  std::string ref = "#" + id;
  RsvgRectangle sheet{0, 0, viewW, viewH}, ink, logical;
  GErrorText error;
  if (!rsvg_handle_get_geometry_for_layer(handle->rsvg, ref.c_str(), &sheet, &ink, &logical, &error.error))
    Fail("{}: cannot measure sprite '{}': {}", origin, id, error.Text());

  Raster raster;
  bool measured = logical.width > 0 && logical.height > 0;
  // Something librsvg cannot measure (a lone filter, say) is looked for over the whole sheet.
  raster.extent = measured ? Snap(logical) : PixelRect{};
  PixelRect start = measured ? raster.extent : Snap(sheet);
  for (int margin = kFirstMargin;; margin *= 4) {
    // The margin is added to the starting box, not to the previous area: a box 100 wide is drawn
    // at 116, then 164, 356 and 1124 pixels.
    PixelRect area{start.x - margin, start.y - margin, start.w + 2 * margin, start.h + 2 * margin};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area.w, area.h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
      Fail("{}: sprite '{}' is too large to render ({}x{} px)", origin, id, area.w, area.h);
    cairo_t* cr = cairo_create(surface);
    // The negative offset puts the area's corner at the surface's first pixel. The viewport keeps
    // the full sheet size, because shrinking it to the area would change the scale.
    RsvgRectangle viewport{-static_cast<double>(area.x), -static_cast<double>(area.y), viewW, viewH};
    GErrorText renderError;
    bool rendered = rsvg_handle_render_layer(handle->rsvg, cr, ref.c_str(), &viewport, &renderError.error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Each pass replaces the area and pixels of the one before, so the two stay matched when the
    // loop ends.
    raster.area = area;
    raster.pixels.assign(static_cast<size_t>(area.w) * area.h, 0);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < area.h; ++y)
      std::copy_n(reinterpret_cast<const uint32_t*>(data + static_cast<long>(y) * stride), area.w,
                  raster.pixels.begin() + static_cast<long>(y) * area.w);
    cairo_surface_destroy(surface);
    if (!rendered) Fail("{}: cannot render sprite '{}': {}", origin, id, renderError.Text());
    if (!DrawsOnBorder(raster.pixels, area.w, area.h) || margin >= kLastMargin) break;
  }

  PixelRect bounds = OpaqueBounds(raster.pixels, raster.area.w, raster.area.h);
  if (bounds.w == 0) Fail("{}: sprite '{}' draws nothing", origin, id);
  // From buffer to sheet coordinates: a pixel at 8 in an area starting at 92 lies at 100.
  raster.content = {bounds.x + raster.area.x, bounds.y + raster.area.y, bounds.w, bounds.h};
  return raster;
}

}  // namespace bake
