// The band above the backdrop on a screen taller than 16:9.

#include "level/sky_band.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "kitchen/street.h"
#include "platform/color.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace kalvette {

namespace {

constexpr float kWideTop = platform::kWorldHalfHeight;  // the 16:9 screen's top edge, where the art ends
constexpr float kHeight = 20;                           // world units up from there: past the top of any screen we fit
constexpr float kWidth = 60;                            // wider than the counters stretch
constexpr float kFade = 3;  // the edge tone deepens to the top tone within a 4:3 screen's band
constexpr float kOpen = 1000;
constexpr int kRows = 256;

// One column, top row first: the top tone until the fade, then down to the edge tone.
std::vector<std::uint8_t> Column(const Street::SkyBand& band) {
  const platform::Color edge = platform::Color::Hex(band.edge), top = platform::Color::Hex(band.top);
  std::vector<std::uint8_t> rgba(kRows * 4, 255);
  for (int row = 0; row < kRows; ++row) {
    const float up = (kRows - row - 0.5f) / kRows * kHeight;
    const platform::Color c = platform::Lerp(edge, top, std::min(1.f, up / kFade));
    std::uint8_t* px = &rgba[static_cast<std::size_t>(row) * 4];
    px[0] = static_cast<std::uint8_t>(c.r * 255 + 0.5f);
    px[1] = static_cast<std::uint8_t>(c.g * 255 + 0.5f);
    px[2] = static_cast<std::uint8_t>(c.b * 255 + 0.5f);
  }
  return rgba;
}

}  // namespace

void AddSkyBand(platform::Scene& scene, platform::Node& gamePlay, const char* layer, int order) {
  const Street* street = Street::Current();
  if (!street) return;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "skyBand";
  sprite->texture = platform::Texture::FromPixels(1, kRows, Column(street->AboveBackdrop()), "sky-band");
  sprite->textureSize = {1, kRows};
  sprite->trimSize = sprite->size = glm::vec2{kWidth, kHeight} * platform::kReferencePixelsPerUnit;
  sprite->pivot = {0.5f, 0};
  platform::Node& node = scene.CreateNode("skyBand", &gamePlay);
  node.SetLocalPosition({0, kWideTop, 1});
  auto& band = node.AddComponent<platform::SpriteRenderer>();
  band.sprite = sprite;
  band.sortingLayer = layer;
  band.sortingOrder = order;
  // Never a pixel below the wide screen's top edge, so a 16:9 screen draws exactly as before.
  band.clipWorld = {-kOpen, kWideTop, kOpen, kOpen};
}

}  // namespace kalvette
