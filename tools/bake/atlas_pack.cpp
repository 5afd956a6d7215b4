#include "atlas_pack.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <string>

#include "bake_error.h"

namespace bake {

namespace {

// Packs what it can of `todo` into one side x side page; returns the rects
// with was_packed set for those that fit.
std::vector<stbrp_rect> TryPage(const std::vector<Sprite>& sprites, const std::vector<int>& todo, int side) {
  std::vector<stbrp_node> nodes(static_cast<size_t>(side));
  stbrp_context context;
  stbrp_init_target(&context, side, side, nodes.data(), side);
  std::vector<stbrp_rect> rects;
  for (int index : todo) {
    const PixelRect& t = sprites[static_cast<size_t>(index)].trim;
    // A sprite as wide or tall as the page has no neighbour on that side, so it goes without the spacing.
    auto spaced = [side](int n) { return std::max(n + 2 * kGutter, std::min(n + 2 * kGutter + kSpacing, side)); };
    const int w = spaced(t.w), h = spaced(t.h);
    rects.push_back({.id = index, .w = w, .h = h, .x = 0, .y = 0, .was_packed = 0});
  }
  stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
  return rects;
}

bool AllPacked(const std::vector<stbrp_rect>& rects) {
  return std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed != 0; });
}

// The sprites of each pack, the packs in the order they first appear.
std::vector<std::vector<int>> Packs(const std::vector<Sprite>& sprites) {
  std::vector<std::vector<int>> packs;
  std::map<std::string, size_t, std::less<>> index;
  for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
    auto [at, added] = index.emplace(sprites[static_cast<size_t>(i)].pack, packs.size());
    if (added) packs.emplace_back();
    packs[at->second].push_back(i);
  }
  return packs;
}

// Lays `todo` out on new pages appended to the layout.
void PackPages(const std::vector<Sprite>& sprites, std::vector<int> todo, int maxSide, AtlasLayout& layout) {
  while (!todo.empty()) {
    // The smallest square page that takes everything left, else a full page.
    std::vector<stbrp_rect> rects;
    for (int side = 64;; side *= 2) {
      side = std::min(side, maxSide);
      rects = TryPage(sprites, todo, side);
      if (AllPacked(rects) || side == maxSide) break;
    }
    int page = static_cast<int>(layout.pages.size());
    AtlasLayout::Size size;
    std::vector<int> left;
    for (const stbrp_rect& r : rects) {
      if (!r.was_packed) {
        left.push_back(r.id);
        continue;
      }
      layout.places[static_cast<size_t>(r.id)] = {page, r.x + kGutter, r.y + kGutter};
      size.w = std::max(size.w, r.x + r.w);
      size.h = std::max(size.h, r.y + r.h);
    }
    layout.pages.push_back(size);
    todo = std::move(left);
  }
}

}  // namespace

AtlasLayout PackAtlas(const std::vector<Sprite>& sprites, int maxSide) {
  for (const Sprite& s : sprites)
    if (s.trim.w + 2 * kGutter > maxSide || s.trim.h + 2 * kGutter > maxSide)
      Fail("{}: sprite '{}' is {}x{} px, more than an atlas page of {} px holds", s.origin, s.name, s.trim.w, s.trim.h,
           maxSide);

  AtlasLayout layout;
  layout.places.resize(sprites.size());
  for (std::vector<int>& pack : Packs(sprites)) PackPages(sprites, std::move(pack), maxSide, layout);
  return layout;
}

}  // namespace bake
