/*
 * Turns a set of sheets into one zip of atlas pages and a JSON index. BakeBundle runs the steps in
 * a fixed order: cut, pack, draw, describe, write. The sprite list and the layout are parallel,
 * with places[i] belonging to sprites[i], so the list must not be reordered or filtered once
 * PackAtlas has seen it.
 */
#include "bundle.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "atlas_pack.h"
#include "bake_error.h"
#include "image_png.h"
#include "svg_sheet.h"
#include "zip_write.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Names must be unique across all the sheets of a bundle, since they become keys of one JSON
// object. The map keeps where each name was first drawn, for the message.
std::vector<Sprite> CutAll(const std::vector<fs::path>& sheets, double density) {
  std::vector<Sprite> all;
  std::map<std::string, std::string> seen;
  for (const fs::path& sheet : sheets) {
    for (Sprite& sprite : CutSheet(sheet, density)) {
      // emplace copies the name and origin, so the sprite can be moved into the list afterwards.
      auto [at, added] = seen.emplace(sprite.name, sprite.origin);
      if (!added) Fail("{}: sprite '{}' is already drawn at {}", sprite.origin, sprite.name, at->second);
      all.push_back(std::move(sprite));
    }
  }
  // Copies go after everything else, so the pages of the sprites they copy are laid exactly as without them.
  std::stable_partition(all.begin(), all.end(), [](const Sprite& s) { return !s.copy; });
  return all;
}

// Repeats a picture's edge pixels into its gutter, so that filtering at the
// edge of an opaque piece (a backdrop half, a stretched slice) blends with
// itself instead of with transparency: no seams where pieces meet.
void Extrude(Image& page, int x, int y, int w, int h) {
  // Does no bounds check of its own; the loops below test each target against the page edge first.
  auto at = [&](int px, int py) -> uint32_t& { return page.pixels[static_cast<size_t>(py) * page.w + px]; };
  for (int g = 1; g <= kGutter; ++g) {
    for (int row = y; row < y + h; ++row) {
      if (x - g >= 0) at(x - g, row) = at(x, row);
      if (x + w - 1 + g < page.w) at(x + w - 1 + g, row) = at(x + w - 1, row);
    }
    // Runs after this step's side columns are filled, because its range includes them. With x 10,
    // w 4 and g 1 it copies columns 9 to 14, so the corner pixels get a colour too.
    for (int col = x - g; col <= x + w - 1 + g; ++col) {
      if (col < 0 || col >= page.w) continue;
      if (y - g >= 0) at(col, y - g) = at(col, y);
      if (y + h - 1 + g < page.h) at(col, y + h - 1 + g) = at(col, y + h - 1);
    }
  }
}

std::vector<Image> DrawPages(const std::vector<Sprite>& sprites, const AtlasLayout& layout) {
  std::vector<Image> pages;
  pages.reserve(layout.pages.size());
  for (const auto& size : layout.pages)
    pages.push_back({size.w, size.h, std::vector<uint32_t>(static_cast<size_t>(size.w) * size.h, 0)});
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    const Placement& at = layout.places[i];
    Image& page = pages[static_cast<size_t>(at.page)];
    // Only the trimmed pixels are copied, row by row; the rest of the page stays at zero.
    for (int y = 0; y < s.trim.h; ++y)
      std::copy_n(s.pixels.begin() + static_cast<long>(y) * s.trim.w, s.trim.w,
                  page.pixels.begin() + static_cast<long>(at.y + y) * page.w + at.x);
    Extrude(page, at.x, at.y, s.trim.w, s.trim.h);
  }
  return pages;
}

// One line per sprite keeps the file short and easy to diff.
std::string AtlasJson(const std::vector<Sprite>& sprites, const AtlasLayout& layout,
                      const std::vector<std::string>& pageNames, double density) {
  std::string text = fmt::format("{{\n\"density\": {},\n\"pages\": {},\n\"sprites\": {{",
                                 nlohmann::json(density).dump(), nlohmann::json(pageNames).dump());
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = sprites[i];
    const Placement& at = layout.places[i];
    // x and y are the place on the page, ox and oy the trimmed part's offset inside the full frame
    // of sw by sh. A frame 100 wide trimmed to 60 from column 10 gives ox 10, w 60, sw 100,
    // leaving 30 empty on the right.
    nlohmann::ordered_json entry = {{"page", at.page}, {"x", at.x},      {"y", at.y},      {"w", s.trim.w},
                                    {"h", s.trim.h},   {"ox", s.trim.x}, {"oy", s.trim.y}, {"sw", s.frameW},
                                    {"sh", s.frameH},  {"px", s.pivotX}, {"py", s.pivotY}};
    if (s.slice) entry["slice"] = *s.slice;
    text += fmt::format("{}\n {}: {}", i ? "," : "", nlohmann::json(s.name).dump(), entry.dump());
  }
  return text + "\n}\n}\n";
}

}  // namespace

void BakeBundle(const fs::path& out, std::vector<fs::path> sheets, double density) {
  if (sheets.empty()) Fail("{}: a bundle needs at least one sheet", out.string());
  // Sorting makes the packing input independent of the order in which the sheets were passed.
  std::sort(sheets.begin(), sheets.end());
  std::vector<Sprite> sprites = CutAll(sheets, density);
  AtlasLayout layout = PackAtlas(sprites);
  std::vector<Image> pages = DrawPages(sprites, layout);

  // Listed in page order, so a sprite's "page" number is an index into this list.
  std::vector<std::string> pageNames;
  pageNames.reserve(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) pageNames.push_back(fmt::format("page{}.png", i));
  ZipWriter zip(out);
  zip.Add("atlas.json", AtlasJson(sprites, layout, pageNames, density), true);
  for (size_t i = 0; i < pages.size(); ++i) zip.Add(pageNames[i], EncodePng(pages[i]), false);
  zip.Write();
}

}  // namespace bake
