#pragma once
// Packs trimmed sprites into as few atlas pages as will hold them, each page
// as small as it can be. Sprites of one pack (drawn together, like one
// street's customers) go onto pages of their own, the packs one after another
// in the order they first appear: a level then keeps few pages on the device
// however many packs the bundle holds. Every sprite keeps a transparent 1 px gutter on all
// sides so filtering at its edges never picks up a neighbour, and one clear
// pixel more between gutters: a sprite drawn at two thirds may take in a texel
// past its own gutter, which must not be the next sprite's extruded edge (a
// thin dark line over a customer's head was a bubble's outline).

#include <vector>

#include "sprite.h"

namespace bake {

constexpr int kMaxPageSide = 2048;
constexpr int kGutter = 1;
constexpr int kSpacing = 1;  // clear pixels right of and below each gutter

struct Placement {
  int page = 0;
  int x = 0, y = 0;  // top-left of the trimmed rect (inside its gutter)
};

struct AtlasLayout {
  struct Size {
    int w = 0, h = 0;
  };
  std::vector<Size> pages;
  std::vector<Placement> places;  // one per sprite, in the sprites' order
};

AtlasLayout PackAtlas(const std::vector<Sprite>& sprites, int maxSide = kMaxPageSide);

}  // namespace bake
