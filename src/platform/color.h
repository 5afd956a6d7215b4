/*
 * A small value type for colours, with component-wise tinting and blending that leave results
 * unclamped.
 */
#pragma once
// Colours as four floats, straight (not premultiplied) alpha.

#include <cstdint>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xRRGGBB or 0xRRGGBBAA when withAlpha.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Uses the low 24 bits only, and alpha comes from the second argument: 0x2b1d14 gives 43/255,
    // 29/255 and 20/255.
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  // A t outside 0 to 1 extrapolates past the end colours.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace platform
