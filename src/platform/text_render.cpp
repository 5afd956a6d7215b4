// Drawing a fitted layout into an RGBA image placed relative to its box.
#include <cmath>
#include <cstring>

#include "platform/frame_notes.h"
#include "platform/log.h"
#include "platform/text_pango.h"

namespace platform {
namespace {

using text_detail::LayoutBounds;

// Beyond this a side is cut off: no texture that large is useful, and surface memory would explode.
constexpr int kMaxSide = 8192;
constexpr double kAlignFraction[] = {0.0, 0.5, 1.0};

// Where the layout's origin sits along one axis of the box, and the whole
// device pixels the image spans there. Both axes are placed the same way.
struct AxisPlacement {
  double origin = 0;
  int start = 0, length = 0;
};

struct AxisRequest {
  double fraction;  // 0 start, 0.5 middle, 1 end of the box.
  double box;       // Device pixels; 0 or less is unbounded.
  double logical, logicalLength, ink, inkLength;
  double margin;  // Outline and antialiasing room.
  bool clip;      // Cut at the box: the text did not fit.
};

AxisPlacement PlaceAxis(const AxisRequest& r) {
  AxisPlacement p;
  p.origin = (r.box > 0 ? r.fraction * (r.box - r.logicalLength) : 0) - r.logical;
  double low = r.logical, high = r.logical + r.logicalLength;
  if (r.inkLength > 0) {  // Ink may reach past the logical box (marks, swashes).
    low = std::min(low, r.ink), high = std::max(high, r.ink + r.inkLength);
  }
  low += p.origin - r.margin, high += p.origin + r.margin;
  if (r.clip && r.box > 0) low = std::max(low, -r.margin), high = std::min(high, r.box + r.margin);
  p.start = static_cast<int>(std::floor(low));
  p.length = std::clamp(static_cast<int>(std::ceil(high)) - p.start, 0, kMaxSide);
  return p;
}

struct Placement {
  AxisPlacement x, y;
};

// Outline width in reference pixels; a bad value from data means no outline.
double OutlineWidth(const TextStyle& style) {
  constexpr float kWidest = 64;
  return style.outline && std::isfinite(style.outline->width) ? std::clamp(style.outline->width, 0.0f, kWidest) : 0;
}

Placement Place(PangoLayout* layout, const TextStyle& style, const text_detail::FittedLayout& fitted) {
  const double scale = fitted.pixelScale;
  auto toDevice = [scale](LayoutBounds b) {
    return LayoutBounds{b.x * scale, b.y * scale, b.width * scale, b.height * scale};
  };
  const LayoutBounds logical = toDevice(text_detail::LogicalBounds(layout)),
                     ink = toDevice(text_detail::InkBounds(layout));
  const bool hasInk = ink.width > 0 && ink.height > 0;
  const double margin = 1 + OutlineWidth(style) * scale;
  const bool clip = fitted.metrics.clipped;
  return {PlaceAxis({kAlignFraction[static_cast<int>(style.align)], fitted.boxWidth * scale, logical.x, logical.width,
                     ink.x, hasInk ? ink.width : 0, margin, clip}),
          PlaceAxis({kAlignFraction[static_cast<int>(style.verticalAlign)], fitted.boxHeight * scale, logical.y,
                     logical.height, ink.y, hasInk ? ink.height : 0, margin, clip})};
}

void SetColour(cairo_t* cr, TextColour c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void Draw(cairo_t* cr, PangoLayout* layout, const TextStyle& style) {
  if (OutlineWidth(style) > 0) {
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout);
    SetColour(cr, style.outline->colour);
    cairo_set_line_width(cr, 2 * OutlineWidth(style));  // Half the stroke lies under the fill.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The faster antialiasing halves the outline's cost (most of a label's);
    // its edge looks the same, and the fill's is drawn with the finer one.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  }
  cairo_move_to(cr, 0, 0);
  SetColour(cr, style.colour);
  pango_cairo_show_layout(cr, layout);
}

// Cairo keeps premultiplied native-endian ARGB words; the image wants straight
// RGBA bytes. Clear pixels take the edge colour so that filtering the texture
// blends towards the ink rather than towards a dark fringe.
void CopyPixels(cairo_surface_t* surface, TextColour edge, TextImage& image) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  std::uint8_t* out = image.pixels.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x, out += 4) {
      std::uint32_t word;
      std::memcpy(&word, data + y * stride + x * 4, 4);
      const std::uint32_t a = word >> 24;
      const auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * 255 + a / 2) / a); };
      out[0] = a ? straight((word >> 16) & 0xff) : edge.r;
      out[1] = a ? straight((word >> 8) & 0xff) : edge.g;
      out[2] = a ? straight(word & 0xff) : edge.b;
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
}

bool Rasterise(PangoLayout* layout, const TextStyle& style, const Placement& p, double scale, TextImage& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.x.length, p.y.length);
  const bool made = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  if (made) {
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, p.x.origin - p.x.start, p.y.origin - p.y.start);
    cairo_scale(cr, scale, scale);  // the layout is in reference pixels
    Draw(cr, layout, style);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    CopyPixels(surface, style.outline ? style.outline->colour : style.colour, image);
  }
  cairo_surface_destroy(surface);
  return made;
}

}  // namespace

TextImage RenderText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight, float pixelScale,
                     bool shrinkToFit, float minSize) {
  FrameNotes::Timed noted(FrameWork::textLaidOut, text);
  std::lock_guard lock(text_detail::TextLock());
  text_detail::FittedLayout fitted =
      text_detail::FitText(text, style, boxWidth, boxHeight, pixelScale, shrinkToFit, minSize);
  const Placement p = Place(fitted.layout.get(), style, fitted);
  TextImage image;
  static_cast<TextMetrics&>(image) = std::move(fitted.metrics);
  const float scale = fitted.pixelScale;
  image.pixelScale = scale;
  image.width = p.x.length, image.height = p.y.length;
  image.offsetX = static_cast<float>(p.x.start / scale), image.offsetY = static_cast<float>(p.y.start / scale);
  image.logicalWidth = static_cast<float>(image.width / scale),
  image.logicalHeight = static_cast<float>(image.height / scale);
  if (image.width == kMaxSide || image.height == kMaxSide) image.clipped = true;
  if (image.width > 0 && image.height > 0 && !Rasterise(fitted.layout.get(), style, p, scale, image)) {
    LogWarning("Text image of {}x{} pixels could not be made", image.width, image.height);
    image.width = image.height = 0;
  }
  return image;
}

}  // namespace platform
