#pragma once
// Renders single elements of a sheet with librsvg, in sheet coordinates scaled
// by the density, so a sprite looks exactly as it does in the whole drawing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sprite.h"

namespace bake {

// One rendered element. All rects are in page pixels of the whole sheet.
struct Raster {
  PixelRect area;                // what `pixels` covers
  std::vector<uint32_t> pixels;  // area.w * area.h, premultiplied ARGB
  PixelRect extent;              // the element's geometry without strokes, pixel-snapped
  PixelRect content;             // the pixels that are not fully transparent
};

PixelRect Union(const PixelRect& a, const PixelRect& b);

// The trimmed pixels of `raster` placed in `frame` (which must hold them).
Sprite CutFromFrame(const Raster& raster, const PixelRect& frame);

// What of `raster` lies inside `frame`, the rest cut off; its content is empty when nothing is left.
Raster CutTo(const Raster& raster, const PixelRect& frame);

class SheetRenderer {
 public:
  // `xml` is the sheet's text (possibly edited); `file` is where it came from,
  // for relative references and messages. Sheet size is in reference px.
  SheetRenderer(const std::string& xml, const std::filesystem::path& file, double sheetW, double sheetH,
                double density);
  ~SheetRenderer();
  SheetRenderer(const SheetRenderer&) = delete;
  SheetRenderer& operator=(const SheetRenderer&) = delete;

  // Fails when the element draws nothing at all.
  Raster Render(const std::string& id, const std::string& origin) const;
  // The geometry of any element of the sheet by its id, without strokes, pixel-snapped.
  PixelRect Extent(const std::string& id, const std::string& origin) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle;
  double viewW, viewH;
};

}  // namespace bake
