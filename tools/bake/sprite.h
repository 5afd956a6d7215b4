#pragma once
// A sprite as the atlas needs it: trimmed pixels plus where they sat in the
// untrimmed frame, its pivot and its optional nine-slice borders.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Sprite {
  std::string name;
  std::string origin;  // "file:line", for messages
  int frameW = 0, frameH = 0;
  PixelRect trim;                // inside the frame, y from the top
  std::vector<uint32_t> pixels;  // trim.w * trim.h, premultiplied ARGB rows
  double pivotX = 0.5, pivotY = 0.5;
  std::optional<std::array<double, 4>> slice;  // left top right bottom, reference px
  std::string pack;                            // sprites drawn together share a pack and so their pages
  bool copy = false;  // a second picture of another sprite's drawing, laid after every sprite of the bundle
};

}  // namespace bake
