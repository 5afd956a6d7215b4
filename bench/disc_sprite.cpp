/*
 * Computes a white square's alpha from each texel's distance to the middle, then wraps the pixels
 * as a sheet holding one sprite. Loading tries the bundle first, and a missing file, an unreadable
 * sheet or an absent sprite all fall through to the painted disc.
 */
#include "disc_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace bench {
namespace {

constexpr int kTexels = 96;
constexpr float kSoftEdge = 14;  // texels over which the edge fades out

float Smoothstep(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::vector<std::uint8_t> DiscPixels() {
  // Every byte starts at 255 and the loops write only the fourth of each texel, so the colour
  // stays white even where alpha is 0.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kTexels) * kTexels * 4, 255);
  float centre = kTexels / 2.f;
  for (int y = 0; y < kTexels; ++y) {
    for (int x = 0; x < kTexels; ++x) {
      float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      // With centre 48, d = 34 or less gives full alpha, d = 41 gives 0.5, stored as 128, and the
      // corners, beyond 48, clamp to 0.
      float alpha = Smoothstep((centre - d) / kSoftEdge);
      rgba[(static_cast<std::size_t>(y) * kTexels + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.f));
    }
  }
  return rgba;
}

}  // namespace

std::shared_ptr<platform::Sprite> PaintedDisc() {
  std::vector<std::uint8_t> pixels = DiscPixels();
  // The atlas text below spells out 96 by hand, so it must change together with kTexels.
  auto texture = platform::Texture::FromPixels(kTexels, kTexels, pixels, "Disc");
  // 96 texels shown over 64 reference pixels keep the edge soft when drawn at 720p.
  auto sheet = platform::SpriteSheet::FromAtlas(
      R"({"density": 1.5, "sprites": {"Disc": {"x": 0, "y": 0, "w": 96, "h": 96, "sw": 96, "sh": 96}}})", {texture},
      nullptr);
  return sheet ? sheet->Find("Disc") : nullptr;
}

std::shared_ptr<platform::Sprite> LoadDisc(const std::string& bundlePath) {
  std::error_code ec;
  // Passing `ec` makes a failed lookup count as absent instead of throwing.
  if (!bundlePath.empty() && std::filesystem::exists(bundlePath, ec)) {
    std::string error;
    auto sheet = platform::SpriteSheet::Load(bundlePath, &error);
    auto disc = sheet ? sheet->Find("Disc") : nullptr;
    if (disc) {
      std::fprintf(stderr, "disc from %s\n", bundlePath.c_str());
      return disc;
    }
    std::fprintf(stderr, "no Disc in %s (%s); painting one\n", bundlePath.c_str(), error.c_str());
  }
  return PaintedDisc();
}

}  // namespace bench
