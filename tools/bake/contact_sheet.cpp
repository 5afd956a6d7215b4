/*
 * Reads a baked bundle back, decodes its pages and paints each sprite into a cell of one large
 * PNG. DrawContactSheet first measures the sprites to size the grid, then for each cell calls
 * Checkerboard, DrawSprite and Label in that order, since each paints over what is already there.
 * The cairo objects are freed by hand, and the page surfaces must last until the final sprite is
 * drawn.
 */
#include "contact_sheet.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake_error.h"
#include "files.h"
#include "image_png.h"
#include "zip_write.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 6;
constexpr int kPad = 12;
// Height added below each box for the name.
constexpr int kLabel = 26;
constexpr int kChecker = 8;

struct Entry {
  std::string name;
  nlohmann::json info;
};

// Squares at the right and bottom are cut to fit: a size of 100 gives twelve squares of 8 and a
// last one of 4.
void Checkerboard(cairo_t* cr, double x, double y, int size) {
  for (int j = 0; j * kChecker < size; ++j)
    for (int i = 0; i * kChecker < size; ++i) {
      double shade = (i + j) % 2 ? 0.62 : 0.74;  // mid grey: white glows and dark ink both show
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x + i * kChecker, y + j * kChecker, std::min(kChecker, size - i * kChecker),
                      std::min(kChecker, size - j * kChecker));
      cairo_fill(cr);
    }
}

void Label(cairo_t* cr, const std::string& text, double centreX, double top, int width) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Quicksand Bold 11");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, text.c_str(), -1);
  // Pango measures in its own units, hence the factor. Both the centring and the shortening of
  // long names work against this width, so without it neither would take effect.
  pango_layout_set_width(layout, width * PANGO_SCALE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  cairo_set_source_rgb(cr, 0.29, 0.16, 0.11);
  cairo_move_to(cr, centreX - width / 2.0, top);
  pango_cairo_show_layout(cr, layout);
  // The layout holds its own copy of the description, so this one can be freed separately.
  pango_font_description_free(font);
  g_object_unref(layout);
}

// Draws one sprite scaled by `scale` with its frame's top-left at (x, y).
void DrawSprite(cairo_t* cr, cairo_surface_t* page, const nlohmann::json& s, double x, double y, double scale,
                double density) {
  double sw = s["sw"], sh = s["sh"];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  double ox = s["ox"], oy = s["oy"], w = s["w"], h = s["h"], px = s["x"], py = s["y"];
  // The clip keeps the page's other sprites out, as the whole page is used as the source. It is
  // shifted so the sprite lands at its frame offset: with x 200 on the page and ox 10, the shift
  // is -190.
  cairo_rectangle(cr, ox, oy, w, h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, page, ox - px, oy - py);
  cairo_paint(cr);
  cairo_reset_clip(cr);
  // Frame and slice lines go on top, so they show over opaque sprites.
  cairo_set_line_width(cr, 1 / scale);
  cairo_set_source_rgba(cr, 0.12, 0.56, 0.56, 0.8);
  cairo_rectangle(cr, 0, 0, sw, sh);
  cairo_stroke(cr);
  if (s.contains("slice")) {
    const auto& b = s["slice"];
    // Slice borders are stored in reference pixels, as left, top, right, bottom, and need the
    // density to match the frame. At density 1.5, a right border of 20 in a frame 120 wide puts
    // the line at 90.
    double l = b[0].get<double>() * density, t = b[1].get<double>() * density;
    double r = sw - b[2].get<double>() * density, btm = sh - b[3].get<double>() * density;
    // Divided by the scale, like the line width, so dashes look equally long on the sheet however
    // far a sprite is shrunk.
    double dash = 3 / scale;
    cairo_set_dash(cr, &dash, 1, 0);
    cairo_set_source_rgba(cr, 0.1, 0.3, 0.9, 0.7);
    for (double v : {l, r}) cairo_move_to(cr, v, 0), cairo_line_to(cr, v, sh);
    for (double h : {t, btm}) cairo_move_to(cr, 0, h), cairo_line_to(cr, sw, h);
    cairo_stroke(cr);
    // Dashes would otherwise carry over to the pivot cross.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // Pivot: measured from the bottom-left of the untrimmed frame.
  double pivotX = s["px"].get<double>() * sw, pivotY = (1 - s["py"].get<double>()) * sh, arm = 5 / scale;
  cairo_set_source_rgb(cr, 0.86, 0.1, 0.1);
  // Cairo's y runs downwards, so the height is flipped: a py of 0.25 in a frame 80 high is drawn
  // 60 from the top.
  cairo_move_to(cr, pivotX - arm, pivotY), cairo_line_to(cr, pivotX + arm, pivotY);
  cairo_move_to(cr, pivotX, pivotY - arm), cairo_line_to(cr, pivotX, pivotY + arm);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawContactSheet(const fs::path& bundle, const fs::path& out) {
  // The ordered type keeps the sprites in the order of the atlas file, and the cells follow it.
  nlohmann::ordered_json atlas;
  try {
    atlas = nlohmann::ordered_json::parse(ReadZipEntry(bundle, "atlas.json"));
  } catch (const nlohmann::json::exception& error) {
    Fail("{}: atlas.json: {}", bundle.string(), error.what());
  }
  std::vector<cairo_surface_t*> pages;
  for (const auto& name : atlas["pages"])
    pages.push_back(ToSurface(DecodePng(ReadZipEntry(bundle, name), bundle.string() + ": " + name.get<std::string>())));

  const auto& sprites = atlas["sprites"];
  int largest = 0;
  for (const auto& [name, s] : sprites.items()) largest = std::max({largest, s["sw"].get<int>(), s["sh"].get<int>()});
  // The largest frame side sets the box for all cells, within limits: 50 gives 96, 400 gives 192.
  int box = std::clamp(largest, 96, 192);
  int count = static_cast<int>(sprites.size());
  // Rows are rounded up: 14 sprites make 6 columns and 3 rows. An empty bundle still gets one
  // blank cell, which also avoids dividing by zero.
  int columns = std::clamp(count, 1, kColumns), rows = std::max(1, (count + columns - 1) / columns);
  int cellW = box + 2 * kPad, cellH = box + 2 * kPad + kLabel;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, rows * cellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1.0, 0.99, 0.965);
  cairo_paint(cr);
  double density = atlas["density"];
  int index = 0;
  for (const auto& [name, s] : sprites.items()) {
    const int row = index / columns;  // whole rows of cells
    double x = (index % columns) * cellW + kPad, y = row * cellH + kPad;
    Checkerboard(cr, x, y, box);
    // Large sprites shrink to fit, but small ones are never enlarged. A 400-pixel frame in a box
    // of 192 is drawn at 0.48.
    double sw = s["sw"], sh = s["sh"], scale = std::min(1.0, box / std::max(sw, sh));
    DrawSprite(cr, pages.at(s["page"].get<size_t>()), s, x + (box - sw * scale) / 2, y + (box - sh * scale) / 2, scale,
               density);
    Label(cr, name, x + box / 2.0, y + box + 4, cellW - 4);
    ++index;
  }
  cairo_destroy(cr);
  std::string png = EncodePng(FromSurface(sheet));
  // Freed only now because FromSurface reads its pixels in the line above.
  cairo_surface_destroy(sheet);
  for (cairo_surface_t* page : pages) cairo_surface_destroy(page);
  WriteFileAtomically(out, png);
}

}  // namespace bake
